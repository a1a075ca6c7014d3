# Sources of player/interaction.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InteractionSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerInteraction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerInteractionZone.cpp
)
