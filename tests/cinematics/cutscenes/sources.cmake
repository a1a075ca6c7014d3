# Tests of cinematics/cutscenes.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ChapterCutscenesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CinematicIntroStartGameTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CryptCutsceneTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FountainCutscenesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DorothyCutscenesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoryCutscenesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CinematicOwlOpenMapTest.cpp
)
