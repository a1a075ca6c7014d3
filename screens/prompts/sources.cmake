# Sources of screens/prompts.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ControllerIndicadorController.cpp
)
