# Sources of cinematics/cutscenes.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EzraSuspitiousCutscenesController.cpp
)
