# Tests of npc/helpers: the small components scenes put on characters.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NPCSceneHelpersTest.cpp
)
