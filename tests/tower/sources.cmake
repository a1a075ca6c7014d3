# Tests of tower, one list per part of the folder. TowerRig.h is the tower's shared fixture.
foreach(part blocks blockers elevator floors hub rooms)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}/sources.cmake)
endforeach()
