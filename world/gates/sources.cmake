# Sources of world/gates.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Gate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GateConnector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GateData.cpp
)
