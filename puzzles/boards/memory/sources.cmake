# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MemoramaPuzzleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MemoramaToken.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MemoryRules.cpp
)
