# Sources of cinematics/kit.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CinematicLines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeroParking.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuppetSwap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialWalk.cpp
)
