# Sources of foundation/localization.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FontLocalizationSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LanguageDatabase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LanguageProcessor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalizationSettings.cpp
)
# Translated texts, the language window and fonts by name.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FontAssigner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FontSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LanguagesButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LanguagesControllerWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextTranslate.cpp
)
