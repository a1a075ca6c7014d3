#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include <map>
#include <memory>

namespace engine {
class InputActionAsset;
class InputActionMap;
class PlayerInput;
} // namespace engine

namespace engine::ui {

class EventSystem;

// Turns pointers into user-interface events (down, up, enter, exit, click, selection) and the "UI"
// action map's Navigate, Submit and Cancel into moves, submits and cancels on the selected object.
// A press that hits no user interface goes to the 2D collider under it, seen through the main
// camera. Disabling the module drops everything it holds: presses, hovers, move repeat and the
// selection, so nothing counts as held or focused once it is enabled again.
class UIInputModule final : public Component {
public:
    Ref<PlayerInput> playerInput; // none: the first active player input
    // Used for its "UI" map when there is no player input at all.
    std::shared_ptr<InputActionAsset> actionsAsset;
    float moveRepeatDelay = 0.5f; // unscaled seconds
    float moveRepeatRate = 0.1f;
    float moveDeadzone = 0.6f;
    bool deselectOnBackgroundClick = true;
    bool worldPointerEvents = true;
    int worldLayerMask = ~(1 << 2); // every layer but "Ignore Raycast"

    UIInputModule();
    ~UIInputModule() override;

    // Called by the user-interface service for the current event system.
    void Process(EventSystem& system);
    // Drops presses, hovers, move repeat and the selection.
    void ResetState();

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    struct PointerState {
        Vector2 position;
        Vector2 pressPosition;
        Ref<Object> hovered;
        Ref<Object> pressed;    // took the down, or the click handler
        Ref<Object> clickable;  // click handler under the press
        Ref<Object> worldPress; // collider object under the press
        bool down = false;
    };

    void PointerMoved(int id, PointerState& state, Vector2 position);
    void PointerDown(EventSystem& system, int id, PointerState& state, Vector2 position);
    void PointerUp(int id, PointerState& state, Vector2 position);
    void UpdateHover(int id, PointerState& state);
    Object* HitObject(Vector2 position) const;
    Object* WorldObject(Vector2 position) const;
    PointerEventData MakeData(int id, const PointerState& state) const;
    InputActionMap* UIMap();
    void Navigate(EventSystem& system);

    std::map<int, PointerState> pointers;
    std::unique_ptr<InputActionMap> ownMap; // from actionsAsset, when no player input is there
    MoveDirection lastMove = MoveDirection::None;
    double nextMoveTime = 0.0;
    int resets = 0; // bumped by every reset, so work in flight knows its state was dropped
};

} // namespace engine::ui
