target_sources(engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EventTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LifecycleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoopListTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MathTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoutineTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TransformTest.cpp
)
