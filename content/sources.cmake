# Sources of content: the pack's entry, then one list per role.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ContentPack.cpp
)
foreach(part kit data scenes/boot scenes/overworld scenes/tower scenes/rooms scenes/boards art/kit art sound/synth sound)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}/sources.cmake)
endforeach()
# The English language file is embedded in the game at configure time.
file(READ ${CMAKE_CURRENT_LIST_DIR}/text/English.txt ZAD_ENGLISH_TEXT)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/text/English.txt)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/content/EnglishText.inc
     CONTENT "R\"zadtext(@ZAD_ENGLISH_TEXT@)zadtext\"\n" @ONLY)
target_include_directories(zadgame PRIVATE ${CMAKE_BINARY_DIR}/generated)
# The villagers' quests, embedded the same way.
file(READ ${CMAKE_CURRENT_LIST_DIR}/text/Quests.txt ZAD_QUESTS_TEXT)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/text/Quests.txt)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/content/QuestsText.inc
     CONTENT "R\"zadtext(@ZAD_QUESTS_TEXT@)zadtext\"\n" @ONLY)
# The credits roll's text, embedded the same way.
file(READ ${CMAKE_CURRENT_LIST_DIR}/text/Credits.txt ZAD_CREDITS_TEXT)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/text/Credits.txt)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/content/CreditsText.inc
     CONTENT "R\"zadtext(@ZAD_CREDITS_TEXT@)zadtext\"\n" @ONLY)
