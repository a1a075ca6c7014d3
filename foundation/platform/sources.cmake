# Sources of foundation/platform.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Achievement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Achievements.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnalyticsManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DevelopRoomAchievement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DummyAchievementHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MobileAchievementHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MobileLogin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SteamAchievementsHandler.cpp
)
