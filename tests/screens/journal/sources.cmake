# Tests of screens/journal.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FishesAquariumUITest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FishesControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JornalWindowControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JournalNewItemTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JournalPagesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelfiesControllerTest.cpp
)
