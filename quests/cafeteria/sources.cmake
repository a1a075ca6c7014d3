# Sources of quests/cafeteria.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Cafeteria_Raglan.cpp
)
