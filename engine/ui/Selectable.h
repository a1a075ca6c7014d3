#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Navigation.h"

namespace engine::ui {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// Base of the controls that take focus: interactable flag, colour tints per state and navigation
// to the next control up, down, left or right.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    bool interactable = true;
    Navigation navigation;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    // Interactable and every canvas group above allows it.
    bool IsInteractable() const;
    SelectionState CurrentSelectionState() const;
    // The tint of the current state.
    Color TintColor() const;
    bool IsPressed() const { return pointerDown && IsInteractable(); }
    bool IsHighlighted() const { return pointerInside; }

    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectable(MoveDirection direction) const;

    // Makes this the current event system's selection.
    void Select();
    // Forgets pressed and hovered state (the input module drops its state).
    void ClearPointerState();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(PointerEventData& eventData) override;
    void OnDeselect(PointerEventData& eventData) override;
    void OnMove(PointerEventData& eventData) override;

protected:
    void OnDeactivate() override;
    bool HasSelection() const { return selected; }

private:
    Selectable* FindAutomatic(Vector2 direction, bool horizontalAxis) const;

    bool pointerDown = false;
    bool pointerInside = false;
    bool selected = false;
};

} // namespace engine::ui
