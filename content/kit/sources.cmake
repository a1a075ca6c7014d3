# The scene kit: walls, gates, props, cameras, characters, speakers and the tower rooms' kit.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BoardPointerHome.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterViews.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CompanionCamp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DigitReadout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FatherFightPieces.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CraftCaption.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeroAnimator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeroFishing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeroClone.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LeverLook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OverworldArrival.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoomFraming.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoomKit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesTower.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesUi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Speakers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillagerAnimator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillagerBubbles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorldPieces.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoryWalker.cpp
)
