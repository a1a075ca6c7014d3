/*
 * Turns a frame's pointer events and navigation actions into handler calls on UI objects, and on
 * 2D colliders where no UI is hit. Process runs the pointer events in order through PointerMoved,
 * PointerDown and PointerUp, then lets Navigate serve the selected object. Each pointer id has its
 * own state of hover, press and click target. Handlers can destroy objects, disable the module or
 * reset it in mid-call, so targets are held as Refs and a reset counter tells Process when its
 * working state is out of date.
 */
#include "engine/ui/UIInputModule.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// The pointer leaves what it was over and every parent of it, the handles taken first so an exit
// handler that destroys an object leaves the rest of the chain to hear theirs.
void ExitAll(const Ref<Object>& hovered, PointerEventData& data) {
    std::vector<Ref<Object>> chain;
    for (Object* o = hovered.Get(); o; o = o->Parent())
        chain.emplace_back(o);
    for (const Ref<Object>& o : chain)
        ExecuteEvents::Execute<IPointerExitHandler>(o.Get(),
                                                    [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
}

} // namespace

UIInputModule::UIInputModule() = default;

UIInputModule::~UIInputModule() {
    // The runtime or its input system may already be gone at shutdown, so both are checked. The
    // map is unregistered here because ownMap is destroyed only after this body.
    if (ownMap && Runtime::HasCurrent())
        if (InputSystem* input = Runtime::Current().FindSystem<InputSystem>()) input->UnregisterMap(*ownMap);
}

void UIInputModule::OnActivate() {
    lastMove = MoveDirection::None;
    // Empty until UIMap first creates it, so this matters when the module is activated again.
    if (ownMap) {
        ownMap->Enable();
        GetRuntime().GetSystem<InputSystem>().RegisterMap(*ownMap);
    }
}

void UIInputModule::OnDeactivate() {
    ResetState();
    if (ownMap) {
        ownMap->Disable();
        GetRuntime().GetSystem<InputSystem>().UnregisterMap(*ownMap);
    }
}

void UIInputModule::ResetState() {
    // Handlers hear that the pointers let go and left, without a click, so nothing stays pressed.
    ++resets;
    // Swapping the states out first means a handler that causes another reset finds no pointers
    // left, and no release is sent twice. The raised counter makes Process drop the copy it is
    // working on.
    std::map<int, PointerState> old;
    old.swap(pointers);
    for (auto& [id, state] : old) {
        PointerEventData data = MakeData(id, state);
        if (state.down) {
            ExecuteEvents::Execute<IPointerUpHandler>(state.pressed.Get(),
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            ExecuteEvents::Execute<IPointerUpHandler>(state.worldPress.Get(),
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        }
        ExitAll(state.hovered, data);
    }
    // Clears the flags directly too, so a control that heard neither the release nor the exit does
    // not stay pressed or hovered.
    for (Selectable* s : GetRuntime().FindObjectsOfType<Selectable>(true))
        s->ClearPointerState();
    lastMove = MoveDirection::None;
    nextMoveTime = 0.0;
    // Event systems driven by another module keep their selection.
    for (EventSystem* e : GetRuntime().FindObjectsOfType<EventSystem>(true))
        if (e->InputModule() == this) e->ClearSelection();
}

// A snapshot: changes made to the state afterwards do not reach the event.
PointerEventData UIInputModule::MakeData(int id, const PointerState& state) const {
    PointerEventData data;
    data.pointerId = id;
    data.position = state.position;
    data.pressPosition = state.pressPosition;
    data.pointerEnter = state.hovered.Get();
    data.pointerPress = state.pressed.Get();
    return data;
}

Object* UIInputModule::HitObject(Vector2 position) const {
    std::vector<Graphic*> hits = GetRuntime().GetSystem<UISystem>().RaycastAll(position);
    // The first hit is the target; the others are ignored.
    return hits.empty() ? nullptr : &hits.front()->GetObject();
}

// Null when world events are off, there is no main camera or no collider lies at the point.
Object* UIInputModule::WorldObject(Vector2 position) const {
    if (!worldPointerEvents) return nullptr;
    Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    Vector3 world = camera->ScreenToWorldPoint({position.x, position.y, 0.0f});
    Collider2D* collider = Physics2D::OverlapPoint({world.x, world.y}, worldLayerMask);
    return collider ? &collider->GetObject() : nullptr;
}

// Compares the parent chains of the old and new target. Going from one button to another in the
// same panel, the first hears an exit, the second an enter and the panel nothing.
void UIInputModule::UpdateHover(int id, PointerState& state) {
    Object* now = HitObject(state.position);
    Object* before = state.hovered.Get();
    if (now == before) return;
    std::vector<Object*> oldChain, newChain;
    for (Object* o = before; o; o = o->Parent())
        oldChain.push_back(o);
    for (Object* o = now; o; o = o->Parent())
        newChain.push_back(o);
    // Stored before any handler runs, so pointerEnter names the new target in the exit events as
    // well.
    state.hovered = now;
    PointerEventData data = MakeData(id, state);
    // Objects both under the old and the new target keep the pointer: they hear neither.
    std::vector<Ref<Object>> exits, enters;
    for (Object* o : oldChain)
        if (std::find(newChain.begin(), newChain.end(), o) == newChain.end()) exits.emplace_back(o);
    for (Object* o : newChain)
        if (std::find(oldChain.begin(), oldChain.end(), o) == oldChain.end()) enters.emplace_back(o);
    // All exits come before the first enter. The lists hold Refs because an exit handler may
    // destroy an object that is still waiting for its turn.
    for (const Ref<Object>& o : exits)
        ExecuteEvents::Execute<IPointerExitHandler>(o.Get(),
                                                    [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    for (const Ref<Object>& o : enters)
        ExecuteEvents::Execute<IPointerEnterHandler>(
            o.Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void UIInputModule::PointerMoved(int id, PointerState& state, Vector2 position) {
    state.position = position;
    // Hover follows the pointer during a drag too, even though the drag itself stays with the
    // pressed object.
    UpdateHover(id, state);
    if (!state.down) return;
    // The drag stays with what took the press, wherever the pointer is now.
    Object* dragged = ExecuteEvents::GetEventHandler<IDragHandler>(state.pressed.Get());
    if (!dragged) return;
    PointerEventData data = MakeData(id, state);
    ExecuteEvents::Execute<IDragHandler>(dragged, [&](IDragHandler& h) { h.OnDrag(data); });
}

void UIInputModule::PointerDown(EventSystem& system, int id, PointerState& state, Vector2 position) {
    state.position = position;
    state.pressPosition = position;
    state.down = true;
    // Must come before the hit is read, since the target is taken from the hover state just
    // refreshed.
    UpdateHover(id, state);
    Object* hit = state.hovered.Get();
    Object* selectTarget = ExecuteEvents::GetEventHandler<ISelectHandler>(hit);
    // A press on something that cannot be selected clears the selection only with
    // deselectOnBackgroundClick. Pressing the object already selected does not select it again.
    if (selectTarget != system.CurrentSelectedGameObject() && (selectTarget || deselectOnBackgroundClick))
        system.SetSelectedGameObject(selectTarget);

    Object* downTarget = ExecuteEvents::GetEventHandler<IPointerDownHandler>(hit);
    state.clickable = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // If nothing handles the press, the click handler stands in as the pressed object, so it still
    // gets the release and can take drags.
    state.pressed = downTarget ? downTarget : state.clickable.Get();
    PointerEventData data = MakeData(id, state);
    ExecuteEvents::Execute<IPointerDownHandler>(downTarget,
                                                [&](IPointerDownHandler& h) { h.OnPointerDown(data); });

    // UI blocks the world: colliders are tried only when no graphic was hit.
    if (!hit) {
        Object* world = WorldObject(position);
        state.worldPress = world;
        ExecuteEvents::Execute<IPointerDownHandler>(world,
                                                    [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    }
}

void UIInputModule::PointerUp(int id, PointerState& state, Vector2 position) {
    if (!state.down) return; // pressed before the module was reset: not ours to release
    state.position = position;
    // Cleared before the handlers run, so the state already counts as released.
    state.down = false;
    PointerEventData data = MakeData(id, state);
    ExecuteEvents::Execute<IPointerUpHandler>(state.pressed.Get(),
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The pointer may be released somewhere else than its last move, so hover is refreshed before
    // the click is decided.
    UpdateHover(id, state);
    Object* clickNow = ExecuteEvents::GetEventHandler<IPointerClickHandler>(state.hovered.Get());
    // A click needs press and release to resolve to the same handler. Sliding off a button and
    // releasing elsewhere gives none, while sliding back first does.
    if (clickNow && clickNow == state.clickable.Get())
        ExecuteEvents::Execute<IPointerClickHandler>(
            clickNow, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (Object* world = state.worldPress.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(world, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // The same rule for colliders, with the added condition that no UI covers the pointer at
        // release.
        if (!state.hovered.Get() && WorldObject(position) == world)
            ExecuteEvents::Execute<IPointerClickHandler>(
                world, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    // Forgets the targets so that nothing from this press carries over into the next one.
    state.pressed.Reset();
    state.clickable.Reset();
    state.worldPress.Reset();
}

// A PlayerInput takes precedence over the module's own map. If one exists but is inactive the
// result is null, with no fallback to actionsAsset.
InputActionMap* UIInputModule::UIMap() {
    PlayerInput* player = playerInput.Get();
    if (!player) player = GetRuntime().FindObjectOfType<PlayerInput>();
    if (player && player->IsActiveAndEnabled()) return player->FindActionMap("UI");
    // Builds the map on first need only; later calls return the same one.
    if (!player && actionsAsset && !ownMap)
        if (const InputActionMapDefinition* def = actionsAsset->FindMap("UI")) {
            ownMap = std::make_unique<InputActionMap>(*def);
            ownMap->Enable();
            GetRuntime().GetSystem<InputSystem>().RegisterMap(*ownMap);
            GetRuntime().GetSystem<InputSystem>().EvaluateMaps();
        }
    return player ? nullptr : ownMap.get();
}

void UIInputModule::Navigate(EventSystem& system) {
    InputActionMap* map = UIMap();
    if (!map || !map->Enabled() || !system.sendNavigationEvents) {
        // Forgetting the direction makes one that is still held count as new once navigation is
        // possible again.
        lastMove = MoveDirection::None;
        return;
    }
    Object* selected = system.CurrentSelectedGameObject();
    PointerEventData data;
    if (InputAction* navigate = map->FindAction("Navigate")) {
        // An action of another type counts as no movement rather than being read as a vector.
        Vector2 v = navigate->ExpectedControlType() == "Vector2" ? navigate->ReadValue<Vector2>() : Vector2{};
        MoveDirection dir = MoveDirection::None;
        if (v.Magnitude() >= moveDeadzone) {
            // The larger axis decides and a tie goes to the vertical one: (0.7, 0.7) is Up if it
            // passes the deadzone.
            if (std::fabs(v.x) > std::fabs(v.y))
                dir = v.x > 0 ? MoveDirection::Right : MoveDirection::Left;
            else
                dir = v.y > 0 ? MoveDirection::Up : MoveDirection::Down;
        }
        double now = GetRuntime().GetTime().unscaledTime;
        bool send = false;
        if (dir == MoveDirection::None) {
            lastMove = dir;
        } else if (dir != lastMove) {
            // A new direction is sent at once and then waits for the longer pause. With a delay of
            // 0.5 and a rate of 0.1, holding it sends at about 0, 0.5, 0.6 and 0.7 seconds.
            send = true;
            lastMove = dir;
            nextMoveTime = now + moveRepeatDelay;
        } else if (now + 1e-9 >= nextMoveTime) {
            // The tiny tolerance in the test keeps rounding from putting a due repeat off by a
            // frame.
            send = true;
            nextMoveTime = now + moveRepeatRate;
        }
        if (send) {
            // This move is spent on selecting and is not passed on as OnMove.
            if (!selected) {
                // Nothing focused yet: the first move brings the authored first selection in.
                if (Object* first = system.firstSelectedGameObject.Get()) system.SetSelectedGameObject(first);
            } else {
                data.moveDir = dir;
                data.moveVector = v;
                ExecuteEvents::Execute<IMoveHandler>(selected, [&](IMoveHandler& h) { h.OnMove(data); });
            }
        }
    }
    // Read again because the move may have changed the selection; a submit in the same frame goes
    // to the new object.
    selected = system.CurrentSelectedGameObject();
    if (InputAction* submit = map->FindAction("Submit"); submit && submit->WasPressedThisFrame() && selected)
        ExecuteEvents::Execute<ISubmitHandler>(selected, [&](ISubmitHandler& h) { h.OnSubmit(data); });
    // The submit handler may have changed it as well.
    selected = system.CurrentSelectedGameObject();
    if (InputAction* cancel = map->FindAction("Cancel"); cancel && cancel->WasPressedThisFrame() && selected)
        ExecuteEvents::Execute<ICancelHandler>(selected, [&](ICancelHandler& h) { h.OnCancel(data); });
}

void UIInputModule::Process(EventSystem& system) {
    // Becomes empty if a handler destroys this module, which is tested before any member is used
    // for the next event.
    Ref<UIInputModule> self = this;
    const InputSystem& input = GetRuntime().GetSystem<InputSystem>();
    // A copy of the list, so the loop does not depend on what handlers do to the input system's
    // own.
    std::vector<InputSystem::PointerEvent> events = input.PointerEvents();
    for (const InputSystem::PointerEvent& e : events) {
        // A handler may disable the module (a window closing): the rest of the frame's input is dropped.
        if (!self || !IsActiveAndEnabled()) return;
        // Handlers run while the state is worked on, so it is a copy, kept only if no reset came between.
        PointerState state = pointers[e.pointerId];
        // If a press handler closes the window, the reset raises the counter from, say, 4 to 5.
        // The mismatch then discards this copy, which would otherwise bring the press back.
        const int generation = resets;
        switch (e.kind) {
        case InputSystem::PointerEvent::Kind::Move:
            PointerMoved(e.pointerId, state, e.position);
            break;
        case InputSystem::PointerEvent::Kind::Down:
            PointerDown(system, e.pointerId, state, e.position);
            break;
        case InputSystem::PointerEvent::Kind::Up:
            PointerUp(e.pointerId, state, e.position);
            // The mouse keeps its entry, since it goes on hovering after the button is released.
            if (e.pointerId != InputSystem::kMousePointerId && generation == resets) {
                // A lifted finger leaves whatever it was over.
                PointerEventData data = MakeData(e.pointerId, state);
                ExitAll(state.hovered, data);
                // Checked again because an exit handler may itself have caused a reset.
                if (generation == resets) pointers.erase(e.pointerId);
                // Skips the store below, which would add the erased finger again.
                continue;
            }
            break;
        }
        if (self && generation == resets) pointers[e.pointerId] = state;
    }
    // Navigation comes after the pointers, so an object selected by a press can receive a submit
    // in the same frame.
    if (!self || !IsActiveAndEnabled()) return;
    Navigate(system);
}

} // namespace engine::ui
