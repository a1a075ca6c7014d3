# Tests of quests/books.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HanzoBooksStoryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HanzoBooksTutorialTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HanzoBooksWindowControllerTest.cpp
)
