# Sources of this engine module.
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CanvasGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContentSizeFitter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Graphic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridLayoutGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HorizontalOrVerticalLayoutGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputField.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LayoutGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LayoutRebuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MeshGraphic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnScreenButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnScreenControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnScreenStick.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RectTransform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScrollRect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Scrollbar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Selectable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Slider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIInputModule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UISystem.cpp
)
