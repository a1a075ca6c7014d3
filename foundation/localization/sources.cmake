# Sources of foundation/localization.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FontLocalizationSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LanguageDatabase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LanguageProcessor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalizationSettings.cpp
)
