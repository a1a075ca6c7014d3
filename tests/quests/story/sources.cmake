# Tests of quests/story: the scripted scenes of the overworld.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PistachioCutsceneTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlatypusCutsceneTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillageStoryScenesTest.cpp
)
