# The tower's board halls.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ScenesBoardHall.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesBoardHall2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesCowChickenHall.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesStoryBoards.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesTangram.cpp
)
