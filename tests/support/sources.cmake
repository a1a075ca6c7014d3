target_sources(testsupport PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TestWorld.cpp
)
