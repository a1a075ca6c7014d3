# Sources of quests/books.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CheckIfHanzoDead.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HanzoBookPedestal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HanzoBooksController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HanzoBooksEndedUtility.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HanzoBooksTutorial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HanzoBooksWindowController.cpp
)
