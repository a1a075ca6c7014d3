# Sources of activities/wardrobe.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CompanionClothing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisplayZadClothing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OutfitFrameLayers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TabButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TabGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZadClothing.cpp
)
