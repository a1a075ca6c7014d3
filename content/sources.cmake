target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ContentPack.cpp
)
