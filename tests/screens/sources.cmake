# Tests of this folder.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FishesControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputNameControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JornalWindowControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapWindowControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PauseWindowControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelfiesControllerTest.cpp
)
# The intro's bag hold, the hearts counter and the developer tools' record.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BagOverwritterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeartsControllerUITest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DebugSaveDataTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DevSceneJumpTest.cpp
)
