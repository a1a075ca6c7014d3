# Tests of quests/cafeteria.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Cafeteria_RaglanTest.cpp
)
