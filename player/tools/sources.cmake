# Sources of player/tools.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CutingTreesSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GatheringToolSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InstrumentSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MagnifyingGlass.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhotoCameraSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickaxeSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PushSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PushableObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShovelSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VisualToolsBehavior.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WateringCanSkill.cpp
)
