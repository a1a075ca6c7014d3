# Sources of cinematics/credits.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Credits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CreditsExit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CreditsSceneController.cpp
)
