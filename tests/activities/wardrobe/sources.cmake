# Tests of activities/wardrobe.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/OutfitFrameLayersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WardrobeTest.cpp
)
