# Tests of this folder.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CoronyaEventControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HanzoBooksWindowControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPCInteractionWindowTest.cpp
)
