target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ContentPackTest.cpp
)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BootScenesTest.cpp
)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ForestSceneTest.cpp
)
