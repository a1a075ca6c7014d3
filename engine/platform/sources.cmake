# Sources of this engine module.
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Analytics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Application.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CapturingAnalytics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CapturingGameServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataFolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Guid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IGameServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonLinesAnalytics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonRecord.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyValueStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalGameServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Png.cpp
)
find_package(nlohmann_json REQUIRED)
find_package(PNG REQUIRED)
target_link_libraries(engine PUBLIC nlohmann_json::nlohmann_json PRIVATE PNG::PNG)
