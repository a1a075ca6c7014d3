# Sources of screens/prompts.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ButonsHiligthController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ButtonClickController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ButtonImageSelector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ButtonLooksKeeper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControllerIndicadorController.cpp
)
