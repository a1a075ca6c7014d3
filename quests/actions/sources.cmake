# Sources of quests/actions.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/QuestAction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestActionCallCoronyaEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestActionCallWorldEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestActionChangeNPCBehaviour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestActionChangeNPCIdeology.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestActionEarnClothes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestActionEarnCoins.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestActionEarnHearts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestActionEarnItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestActionShowDialogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestActionShowEmotion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestActionShowSelfie.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestActionShowSideStory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestActionUnlockTowerIndex.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestActionWaitForSeconds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestActionZadEmotion.cpp
)
