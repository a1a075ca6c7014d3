/*
 * Keeps the focus and pointer state of a control and finds the neighbour a directional move leads
 * to. Handlers only set three flags, and CurrentSelectionState ranks them on demand, so state and
 * tint are computed when asked for rather than stored. A move goes from OnMove through
 * FindSelectable to an explicit link or to a search over all controls by screen position, and the
 * result is handed to the event system as the new selection.
 */
#include "engine/ui/Selectable.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include <cmath>
#include <limits>

namespace engine::ui {

namespace {

// Centre of a control in screen pixels, so controls on different canvases compare.
bool ScreenCentre(const Selectable& s, Vector2& out) {
    // Fails without a RectTransform. The rect is in canvas units: one at (100, 50) sized 40 by 20
    // has its centre at (120, 60), which a scale of 2 turns into (240, 120).
    RectTransform* rect = s.GetObject().GetComponent<RectTransform>();
    if (!rect) return false;
    Rect r = rect->WorldRect();
    Canvas* canvas = s.GetObject().GetComponentInParent<Canvas>();
    float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    out = Vector2{r.x + r.width * 0.5f, r.y + r.height * 0.5f} * scale;
    return true;
}

// Mode None also hides a control from the automatic search of others, though an explicit link can
// still lead to it.
bool Navigable(const Selectable& s) {
    return s.IsActiveAndEnabled() && s.IsInteractable() && s.navigation.mode != NavigationMode::None;
}

Vector2 DirectionVector(MoveDirection d) {
    switch (d) {
    case MoveDirection::Left:
        return Vector2::Left();
    case MoveDirection::Right:
        return Vector2::Right();
    case MoveDirection::Up:
        return Vector2::Up();
    case MoveDirection::Down:
        return Vector2::Down();
    case MoveDirection::None:
        break;
    }
    // The zero vector is what FindAutomatic takes as no direction.
    return {};
}

} // namespace

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::GroupsAllowInteraction(GetObject());
}

SelectionState Selectable::CurrentSelectionState() const {
    // The order of the tests is the priority: a control both selected and hovered reports
    // Selected, and a disabled one reports Disabled even while held.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown) return SelectionState::Pressed;
    if (selected) return SelectionState::Selected;
    if (pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::TintColor() const {
    Color c = colors.normalColor;
    switch (CurrentSelectionState()) {
    case SelectionState::Normal:
        c = colors.normalColor;
        break;
    case SelectionState::Highlighted:
        c = colors.highlightedColor;
        break;
    case SelectionState::Pressed:
        c = colors.pressedColor;
        break;
    case SelectionState::Selected:
        c = colors.selectedColor;
        break;
    case SelectionState::Disabled:
        c = colors.disabledColor;
        break;
    }
    return c * colors.colorMultiplier;
}

Selectable* Selectable::FindSelectableOnUp() const {
    return FindSelectable(MoveDirection::Up);
}
Selectable* Selectable::FindSelectableOnDown() const {
    return FindSelectable(MoveDirection::Down);
}
Selectable* Selectable::FindSelectableOnLeft() const {
    return FindSelectable(MoveDirection::Left);
}
Selectable* Selectable::FindSelectableOnRight() const {
    return FindSelectable(MoveDirection::Right);
}

// Null means the move leads nowhere. Explicit links bypass the search, while Horizontal and
// Vertical run it only for moves along their own axis.
Selectable* Selectable::FindSelectable(MoveDirection direction) const {
    bool horizontal = direction == MoveDirection::Left || direction == MoveDirection::Right;
    switch (navigation.mode) {
    case NavigationMode::None:
        return nullptr;
    case NavigationMode::Explicit: {
        const Ref<Selectable>* target = nullptr;
        switch (direction) {
        case MoveDirection::Up:
            target = &navigation.selectOnUp;
            break;
        case MoveDirection::Down:
            target = &navigation.selectOnDown;
            break;
        case MoveDirection::Left:
            target = &navigation.selectOnLeft;
            break;
        case MoveDirection::Right:
            target = &navigation.selectOnRight;
            break;
        case MoveDirection::None:
            return nullptr;
        }
        Selectable* s = target->Get();
        // An inactive link gives null; there is no fallback to the automatic search.
        return s && s->IsActiveAndEnabled() ? s : nullptr;
    }
    case NavigationMode::Horizontal:
        if (!horizontal) return nullptr;
        break;
    case NavigationMode::Vertical:
        if (horizontal) return nullptr;
        break;
    case NavigationMode::Automatic:
        break;
    }
    return FindAutomatic(DirectionVector(direction), horizontal);
}

// One pass keeps two candidates: the best control ahead, and the one to wrap to if nothing lies
// ahead.
Selectable* Selectable::FindAutomatic(Vector2 direction, bool horizontalAxis) const {
    Vector2 here;
    if (direction == Vector2{} || !ScreenCentre(*this, here)) return nullptr;
    Selectable* best = nullptr;
    float bestScore = -std::numeric_limits<float>::infinity();
    Selectable* wrap = nullptr;
    float wrapAlong = 0.0f;
    float wrapAcross = std::numeric_limits<float>::infinity();
    for (Selectable* s : GetRuntime().FindObjectsOfType<Selectable>()) {
        if (s == this || !Navigable(*s)) continue;
        Vector2 there;
        if (!ScreenCentre(*s, there)) continue;
        Vector2 d = there - here;
        float along = Vector2::Dot(direction, d);
        float across = std::fabs(horizontalAxis ? d.y : d.x);
        if (along > 0.0f) {
            // Nearer and straighter ahead scores higher.
            float score = along / d.SqrMagnitude();
            // Moving right, a control at offset (100, 0) scores 100 / 10000 = 0.01 and one at (60,
            // 80) scores 60 / 10000 = 0.006, so the straight one wins. A positive along rules out
            // a zero distance, and on a tie the first found stays.
            if (score > bestScore) {
                bestScore = score;
                best = s;
            }
        } else if (navigation.wrapAround && along < 0.0f) {
            // Wrapping takes the control farthest behind: in a row at x 100, 200 and 300, moving
            // right from 300 leads to 100. Distances within 0.001 count as equal, and then the one
            // least off the axis wins.
            if (-along > wrapAlong + 1e-3f ||
                (std::fabs(-along - wrapAlong) <= 1e-3f && across < wrapAcross)) {
                wrapAlong = -along;
                wrapAcross = across;
                wrap = s;
            }
        }
    }
    return best ? best : wrap;
}

// Does not touch the selected flag, which changes only in OnSelect and OnDeselect.
void Selectable::Select() {
    EventSystem* system = EventSystem::Current();
    if (!system) {
        Log::Warning("No event system to select " + GetObject().name + " in; add one to the scene",
                     &GetObject());
        return;
    }
    system->SetSelectedGameObject(&GetObject());
}

void Selectable::ClearPointerState() {
    pointerDown = false;
    pointerInside = false;
}

void Selectable::OnPointerDown(PointerEventData&) {
    // Only the press is guarded; release and exit are accepted in any state, so a control disabled
    // while held can still let go.
    if (IsActiveAndEnabled() && IsInteractable()) pointerDown = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside = false;
}

void Selectable::OnSelect(PointerEventData&) {
    selected = true;
}

void Selectable::OnDeselect(PointerEventData&) {
    selected = false;
}

void Selectable::OnMove(PointerEventData& eventData) {
    Selectable* next = FindSelectable(eventData.moveDir);
    // The event stays unused when there is no neighbour.
    if (!next) return;
    eventData.Use();
    if (EventSystem* system = EventSystem::Current()) system->SetSelectedGameObject(&next->GetObject());
}

void Selectable::OnDeactivate() {
    ClearPointerState();
}

} // namespace engine::ui
