# Sources of world/views.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ASMRMountainsController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ASMRTowerController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ASRMBeachController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RelaxationView.cpp
)
