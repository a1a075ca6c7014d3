# Sources of foundation/save.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BaseJsonSerialization.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CurrentSaveData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlainJsonSerialization.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SerializationManager.cpp
)
