# Sources of this engine module.
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputAction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputActionAsset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputActionMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputDevice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputInjector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Key.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerInput.cpp
)
