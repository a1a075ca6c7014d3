# Tests of this engine module.
target_sources(engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AnimatorSpritesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimatorTest.cpp
)
