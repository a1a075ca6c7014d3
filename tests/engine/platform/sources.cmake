# Tests of this engine module.
target_sources(engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AnalyticsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ApplicationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataFolderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameServicesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GuidTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonRecordTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyValueStoreTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PngTest.cpp
)
