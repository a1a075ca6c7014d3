# Sources of activities/fishing.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FishingSkill.cpp
)
