# Sources of npc/camp.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CompanionsSelector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CompanionSceneRestriction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ActiveDeactiveNPCFollower.cpp
)
