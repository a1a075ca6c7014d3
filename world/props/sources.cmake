# Sources of world/props.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BerryBush.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FadeTreeFolliage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InteractuableTree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShakeTreeEvent.cpp
)
