# Sources of world/hours.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AlwaysNightMode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AutomaticLamp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BellController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnableDisableOnHour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnableObjOnHour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HouseTimeController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeControlledLight.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeDisplayer.cpp
)
