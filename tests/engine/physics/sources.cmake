# Tests of this engine module.
target_sources(engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BodyTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColliderChangeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContactPairTableTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContactTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhysicsMaterialTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QueryTest.cpp
)
