# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FishesController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputNameController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JornalWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PauseWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelfiesController.cpp
)
# The gamepad notice, the aquarium viewer, the flower-store catalogue, the hearts counter, the
# intro's bag hold and the developer tools' record.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BagOverwritter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControllerIndicadorController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DebugSaveData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DebugLoadSceneButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DevSceneJump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DevWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeartsControllerUI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FishesAquariumUI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FlowersStoreUIController.cpp
)
