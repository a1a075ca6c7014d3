target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EnglishContentTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LanguageDatabaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LanguageProcessorTest.cpp
)
