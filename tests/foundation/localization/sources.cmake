target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EnglishContentTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LanguageDatabaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LanguageProcessorTest.cpp
)
# Translated texts, the language window and fonts by name.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FontAssignerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LanguagesControllerWindowTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextTranslateTest.cpp
)
