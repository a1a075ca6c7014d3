target_sources(engine_bench PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FrameBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameFrameBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhysicsBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RenderBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoadDemoBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillageBench.cpp
)
