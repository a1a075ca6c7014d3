/*
 * Turns input actions into what the hero does: walking, rolling, opening windows, editing a
 * decoration grid and switching tool skills. BindInputHandlers ties action names to methods here;
 * many of them act on the press alone and pass it on as an event of InputController or
 * GameController. Walking is split in two: Move stores the direction, and OnFrame later feeds it
 * to the Movement component unless a roll, a stop or a remote direction has priority. While
 * editing, a list of touched squares is kept, the nearest becomes the current one, and the preview
 * and colours are rebuilt from it.
 */
#include "activities/decoration/Grid.h"
#include "activities/decoration/GridSpace.h"
#include "activities/decoration/GridsController.h"
#include "activities/fishing/FishingSkill.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/GameController.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/UIFocus.h"
#include "foundation/util/CollisionListener.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/InventoryWindowController.h"
#include "items/bag/ViewInventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "player/interaction/PlayerInteraction.h"
#include "player/movement/Movement.h"
#include "player/tools/CutingTreesSkill.h"
#include "player/tools/InstrumentSkill.h"
#include "player/tools/PhotoCameraSkill.h"
#include "player/tools/PickaxeSkill.h"
#include "player/tools/ShovelSkill.h"
#include "player/tools/WateringCanSkill.h"
#include "puzzles/rooms/owl/DarkPuzzleController.h"
#include "screens/journal/JornalWindowController.h"
#include "screens/pause/PauseWindowController.h"
#include <algorithm>
#include <cmath>

namespace {

// EnterEditorMode compares the active scene's whole name with this one and does nothing on any
// difference.
constexpr const char* DecorationScene = "000_Village_ZadHouse";

// True only for the started phase, so a handler that tests it does its work once per press and
// ignores the action's other phases.
bool Pressed(const engine::InputAction::CallbackContext& context) {
    return context.started();
}

} // namespace

// Fires one InputController event, chosen by member pointer, while the hub's sendInput switch is
// on. With no hub or with the switch off the request is dropped, not kept for later.
void PlayerController::RaiseSwitched(engine::Event<> InputController::*event) const {
    InputController* hub = Hub();
    if (hub && hub->sendInput) (hub->*event).Invoke();
}

// Builds the bindings from scratch. The old handles are let go before the new ones are made, so a
// second call does not add to the first. Without a PlayerInput the method leaves after that
// clearing, and the hero answers to no action.
void PlayerController::BindInputHandlers() {
    inputHandlers.clear();
    controlsChanged.Release();
    engine::PlayerInput* input = playerInput.Get();
    if (!input) return;
    using Handler = void (PlayerController::*)(const Callback&);
    // Handler fixes the signature, which is how overloaded names such as Roll and EnterEditorMode
    // resolve to the version taking a context. A new action needs a row here, with the name
    // spelled exactly as the input asset has it.
    const std::pair<const char*, Handler> handlers[] = {
        {"Move", &PlayerController::Move},
        {"ActionTry", &PlayerController::ActionTry},
        {"Interact", &PlayerController::Interact},
        {"Roll", &PlayerController::Roll},
        {"UseItem", &PlayerController::UseItem},
        {"OpenInventory", &PlayerController::OpenInventory},
        {"OpenMap", &PlayerController::OpenMap},
        {"OpenJournalFromPause", &PlayerController::OpenJournalFromPause},
        {"OpenAlbum", &PlayerController::OpenAlbum},
        {"Pause", &PlayerController::Pause},
        {"BackAction", &PlayerController::BackAction},
        {"TakePhoto", &PlayerController::TakePhoto},
        {"ClosePhoto", &PlayerController::ClosePhoto},
        {"CloseWindow", &PlayerController::CloseWindow},
        {"ClosePuzzle", &PlayerController::ClosePuzzle},
        {"CloseLupa", &PlayerController::CloseLupa},
        {"Skip", &PlayerController::Skip},
        {"DevWindow", &PlayerController::DevWindow},
        {"DeliverItemToNPC", &PlayerController::DeliverItemToNPC},
        {"ChangeCustomArea", &PlayerController::ChangeCustomArea},
        {"EnterEditorMode", &PlayerController::EnterEditorMode},
        {"HomeDecorMove", &PlayerController::HomeDecorMove},
        {"HomeDecorInstantiateNewItem", &PlayerController::HomeDecorInstantiateNewItem},
        {"HomeDecorEnableGrid", &PlayerController::HomeDecorEnableGrid},
        {"HomeDecorMoveItemToChest", &PlayerController::HomeDecorMoveItemToChest},
        {"HomeDecorCloseWindow", &PlayerController::HomeDecorCloseWindow},
    };
    // An init-capture: clang 14 cannot capture a structured binding.
    for (const auto& [name, handler] : handlers)
        inputHandlers.push_back(input->AddActionHandler(
            name, [this, method = handler](const Callback& context) { (this->*method)(context); }));
    // This lambda and the ones above hold the bare this pointer, so the handles in controlsChanged
    // and inputHandlers must not outlive the hero.
    controlsChanged = input->onControlsChanged.Subscribe(
        [this](engine::PlayerInput& changed) { ControlsChanged(changed.CurrentControlScheme()); });
}

// Has no Pressed test, unlike the button handlers, because the release has to update
// movementDirection too. The direction is stored even when Movement is inactive; only the
// ActionMovingZad event depends on that. While editing, each call also picks the square in use
// again.
void PlayerController::Move(const Callback& context) {
    ::Movement* mover = movement.Get();
    if (mover && mover->IsActiveAndEnabled()) RaiseSwitched(&InputController::ActionMovingZad);
    movementDirection = context.ReadValue<engine::Vector2>();
    if (!EditorMode) return;
    EditorModeMovement();
    // Once more on the release, so the cell he stops on is the one in use.
    if (context.canceled()) EditorModeMovement();
}

// A roll can start only out of a walk, and not during an interaction, another roll or while this
// component is disabled. The direction is frozen into xRollInput and yRollInput here, and OnFrame
// goes on using that pair, so turning the stick in mid-roll has no effect until the roll is over.
void PlayerController::Roll(const Callback& context) {
    if (!Pressed(context)) return;
    const PlayerInteraction* interaction = playerInteraction.Get();
    if ((interaction && interaction->interacting) || !Enabled() || isRolling) return;
    const ::Movement* mover = movement.Get();
    if (!mover || !mover->IsMoving()) return;
    const engine::Vector2 direction = ApplyDeadZone(movementDirection);
    xRollInput = direction.x;
    yRollInput = direction.y;
    Roll();
}

// Raises the speed and sets isRolling, which sends OnFrame into its roll branch. The speed stays
// raised until that branch times out or stopRoll is called. Sound and dust are optional: a missing
// manager or particle system does not hold up the roll.
void PlayerController::Roll() {
    if (!canRoll) return;
    if (::Movement* mover = movement.Get()) mover->Velocity(normalSpeed + speedToAddRoll);
    Trigger("roll");
    if (AudioManagerController* sound = AudioManagerController::Instance())
        sound->PlayCustomSFX(engine::Random::Range(0, 2) == 0 ? rollClip : rollClip2, 0.5f, 1.0f);
    if (engine::ParticleSystem* dust = dustRollParticles.Get()) dust->Play(true);
    isRolling = true;
}

// Puts back all that a roll changes. Clearing rollingCurTime matters because Roll does not do it:
// time left over from a roll cut short would shorten the next one.
void PlayerController::stopRoll() {
    isRolling = false;
    rollingCurTime = 0.0f;
    if (::Movement* mover = movement.Get()) mover->Velocity(normalSpeed);
}

// Judges each axis on its own and does not rescale what remains. If deadZone were 0.2, a push of
// (0.9, 0.1) would become (0.9, 0), which straightens an almost level walk. A value exactly on the
// limit is kept, as the test is a strict less-than.
engine::Vector2 PlayerController::ApplyDeadZone(engine::Vector2 direction) {
    auto axis = [](float value) { return std::fabs(value) < deadZone ? 0.0f : value; };
    return {axis(direction.x), axis(direction.y)};
}

// A running roll comes before everything but the key check, and returns early, so controlsStopped
// and usingRemoteDirection are not looked at until it has ended.
void PlayerController::OnFrame() {
    if (engine::Input::GetKeyDown(engine::Key::P)) EnterEditorMode();
    ::Movement* mover = movement.Get();
    if (isRolling) {
        rollingCurTime += engine::Time::DeltaTime();
        // The frame that ends the roll still moves once along the roll direction, but already at
        // normalSpeed. Walking by the stored direction resumes on the next frame.
        if (rollingCurTime >= rollCooldown) {
            rollingCurTime = 0.0f;
            isRolling = false;
            if (mover) mover->Velocity(normalSpeed);
        }
        if (mover) mover->Move({xRollInput, yRollInput}, false);
        return;
    }
    // Nothing here halts the mover, so whoever takes control away must do that too, as
    // DisablePlayerMovement does with its own Stop call.
    if (controlsStopped || usingRemoteDirection) return;
    MoveHero();
}

void PlayerController::MoveHero() {
    const engine::Vector2 direction = movementDirection;
    // Zero x leaves GoingLeft as it was, so walking straight up or down keeps the side last faced.
    // It reads the raw value, which means a push inside the dead zone still turns him. The XL
    // preview and its footprint use the flag to choose the side they spread to.
    if (direction.x != 0.0f) GoingLeft = direction.x < 0.0f;
    ::Movement* mover = movement.Get();
    if (!mover) return;
    if (direction.x != 0.0f || direction.y != 0.0f)
        mover->Move(ApplyDeadZone(direction), false);
    else
        mover->Stop();
}

// Refused under the same three conditions as a roll. Otherwise it only raises OnUseItemRequested;
// UseTool is not called from here.
void PlayerController::UseItem(const Callback& context) {
    if (!Pressed(context)) return;
    const PlayerInteraction* interaction = playerInteraction.Get();
    if ((interaction && interaction->interacting) || isRolling || !Enabled()) return;
    OnUseItemRequested.Invoke();
}

void PlayerController::OpenInventory(const Callback& context) {
    if (!Pressed(context) || !MenuInputsPass()) return;
    GameController* hub = GameController::Instance();
    if (InventoryWindowController* bag = hub ? hub->inventoryWindow.Get() : nullptr) bag->OpenWindow();
}

namespace {

// The open bag answers the map and journal inputs itself; anywhere else they open the windows.
bool BagAnswers(const GameController& hub) {
    const InventoryWindowController* bag = hub.inventoryWindow.Get();
    return bag && bag->isItOpen;
}

} // namespace

void PlayerController::OpenMap(const Callback& context) {
    if (!Pressed(context) || !MenuInputsPass()) return;
    GameController* hub = GameController::Instance();
    if (!hub) return;
    // Read before the event goes out, since a listener may close the bag while answering. Asked
    // afterwards, the test could say closed and the map would open a second time by the other
    // route.
    const bool bag = BagAnswers(*hub);
    hub->eventOpenMapWindow.Invoke();
    if (!bag) hub->OpenMapWindow();
}

void PlayerController::OpenJournalFromPause(const Callback& context) {
    if (!Pressed(context) || !MenuInputsPass()) return;
    GameController* hub = GameController::Instance();
    if (!hub) return;
    // Sampled ahead of the event for the same reason as in OpenMap.
    const bool bag = BagAnswers(*hub);
    hub->eventOpenJournalFromInventory.Invoke();
    if (!bag)
        if (JornalWindowController* journal = hub->jornalWindow.Get()) journal->OpenWindow(true);
}

void PlayerController::OpenAlbum(const Callback& context) {
    if (!Pressed(context)) return;
    GameController* hub = GameController::Instance();
    if (JornalWindowController* journal = hub ? hub->jornalWindow.Get() : nullptr) journal->OpenWindow(true);
}

void PlayerController::Pause(const Callback& context) {
    if (Pressed(context)) Pause_FromBackButton();
}

// Takes no context, so it can be called without an input event behind it. If the pause window
// already reports itself paused, ActionPause is not raised again.
void PlayerController::Pause_FromBackButton() {
    if (!MenuInputsPass()) return;
    GameController* hub = GameController::Instance();
    if (const PauseWindowController* pause = hub ? hub->pauseWindow.Get() : nullptr;
        pause && pause->isItPaused)
        return;
    RaiseSwitched(&InputController::ActionPause);
}

// Passes on each phase that arrives, not just the press, and does not look at sendInput, so any
// filtering is left to the hub's BackAction.
void PlayerController::BackAction(const Callback&) {
    if (InputController* hub = Hub()) hub->BackAction();
}

void PlayerController::TakePhoto(const Callback& context) {
    // The permission is worked out before the event is raised, so a listener of ActionTakePhoto
    // reads the answer for this press. An open confirmation window settles it as false without
    // asking CanStartTakingPhotos. The event goes out either way.
    if (!Pressed(context)) return;
    if (PhotoCameraSkill* photo = photoSkill.Get())
        photo->CanTryTakePhoto = !photo->inConfirmationWindow && photo->CanStartTakingPhotos();
    RaiseSwitched(&InputController::ActionTakePhoto);
}

void PlayerController::ClosePhoto(const Callback& context) {
    const PhotoCameraSkill* photo = photoSkill.Get();
    if (Pressed(context) && photo && photo->ItIdInOn) RaiseSwitched(&InputController::ActionCloseCamera);
}

void PlayerController::CloseWindow(const Callback& context) {
    if (Pressed(context)) RaiseSwitched(&InputController::ActionCloseWindow);
}

void PlayerController::ClosePuzzle(const Callback& context) {
    if (Pressed(context)) RaiseSwitched(&InputController::ActionClosePuzzle);
}

void PlayerController::CloseLupa(const Callback& context) {
    if (Pressed(context)) RaiseCloseGlass();
}

void PlayerController::Skip(const Callback& context) {
    if (Pressed(context)) RaiseSwitched(&InputController::ActionSkip);
}

void PlayerController::DevWindow(const Callback& context) {
    if (Pressed(context)) RaiseSwitched(&InputController::ActionDevMenu);
}

void PlayerController::DeliverItemToNPC(const Callback& context) {
    if (!Pressed(context)) return;
    if (GameController* hub = GameController::Instance()) hub->eventGiveItemToNPC.Invoke();
}

void PlayerController::ChangeCustomArea(const Callback& context) {
    if (Pressed(context) && EditorMode) ChangeEditorPosition();
}

void PlayerController::EnterEditorMode(const Callback& context) {
    if (Pressed(context)) EnterEditorMode();
}

// A toggle, reached from the input action and from the key read in OnFrame. It is refused inside
// an editor area, in other scenes and when there is no grid. An empty currentGrid is first filled
// with the wall or floor grid according to EditorModeWall, because switching on draws whatever
// currentGrid holds.
void PlayerController::EnterEditorMode() {
    if (inEditorArea) return;
    const engine::Scene* active = GetRuntime().Scenes().ActiveScene();
    if (!active || active->Name() != DecorationScene) return;
    if (!currentGrid) currentGrid = EditorModeWall ? gameGridWall : gameGrid;
    if (!currentGrid) return;
    if (EditorMode)
        DeActivateEditorMode();
    else
        ActivateEditorMode();
}

void PlayerController::ActivateEditorMode() {
    TweenUtilities* modeButton = nullptr;
    if (GameController* hub = GameController::Instance()) modeButton = hub->ChngeEditorModeButon.Get();
    // Only the floor snaps the hero to a grid point. It happens before the listener object is
    // switched on, so he already stands in his final place when squares start to be detected.
    if (!EditorModeWall && !inEditorArea) SetPlayerGridPosition();
    // An editor area keeps its own surroundings: the mode button and the door block are touched
    // only outside one, and DeActivateEditorMode makes the same test so that the two stay paired.
    if (!inEditorArea) {
        if (modeButton) {
            modeButton->GetObject().SetActive(true);
            modeButton->TweenAll();
        }
        if (GridsController* room = roomController.Get())
            if (engine::Object* door = room->DoorBLock.Get()) door->SetActive(true);
    }
    if (CollisionListener* listener = EditorListener.Get()) listener->GetObject().SetActive(true);
    if (::Movement* mover = movement.Get()) mover->Stop();
    // Set before ActionEditor is raised, so its listeners already see the mode as on.
    EditorMode = true;
    if (Grid* grid = currentGrid.Get()) grid->DrawGrid();
    RaiseSwitched(&InputController::ActionEditor);
}

// Mirrors ActivateEditorMode, except that a hero snapped to the grid stays where he is.
// ActionNormal goes out last, when the flag, the listener and the grid are settled.
void PlayerController::DeActivateEditorMode() {
    if (!inEditorArea) {
        if (GameController* hub = GameController::Instance())
            if (TweenUtilities* modeButton = hub->ChngeEditorModeButon.Get()) {
                modeButton->TweenAllReverse();
                modeButton->GetObject().SetActive(false);
            }
        if (GridsController* room = roomController.Get())
            if (engine::Object* door = room->DoorBLock.Get()) door->SetActive(false);
    }
    EditorMode = false;
    if (CollisionListener* listener = EditorListener.Get()) listener->GetObject().SetActive(false);
    if (Grid* grid = currentGrid.Get()) grid->EraseGrid();
    RaiseSwitched(&InputController::ActionNormal);
}

void PlayerController::ChangeEditorPosition() {
    // EditorModeWall still holds the mode being left. If it is true, toFloor is true: the floor
    // grid is shown, the wall grid hidden, and currentGrid becomes gameGrid.
    const bool toFloor = EditorModeWall;
    if (Grid* floor = gameGrid.Get()) floor->GetObject().SetActive(toFloor);
    if (Grid* wall = gameGridWall.Get()) wall->GetObject().SetActive(!toFloor);
    currentGrid = toFloor ? gameGrid : gameGridWall;
    // The hero stays put and only the detecting object shifts: one unit along local x for the
    // floor, two units up for the wall.
    if (CollisionListener* listener = EditorListener.Get())
        listener->GetTransform().SetLocalPosition(toFloor ? engine::Vector3(1.0f, 0.0f, 0.0f)
                                                          : engine::Vector3(0.0f, 2.0f, 0.0f));
    // Must flip before the restart below, because ActivateEditorMode reads it to decide on
    // snapping the hero. Switching off and on again draws the newly chosen grid, and listeners get
    // ActionNormal followed by ActionEditor.
    EditorModeWall = !EditorModeWall;
    DeActivateEditorMode();
    ActivateEditorMode();
}

void PlayerController::SetPlayerGridPosition() {
    const Grid* grid = currentGrid.Get();
    if (!grid) return;
    GetTransform().SetPosition(grid->GetNearestPointOnGrid(GetTransform().Position(), {}));
}

Grid* PlayerController::GetCurrentGrid() const {
    return currentGrid.Get();
}

// Replaces the whole grid. The overload taking a GridSpace is a different matter: it records a
// touched square and leaves currentGrid alone.
void PlayerController::SetCurrentGrid(Grid* grid) {
    currentGrid = engine::Ref<Grid>(grid);
}

Grid* PlayerController::GetGameGrid() const {
    return gameGrid.Get();
}

void PlayerController::SetGameGrid(Grid* grid) {
    gameGrid = engine::Ref<Grid>(grid);
}

Grid* PlayerController::GetGameGridWall() const {
    return gameGridWall.Get();
}

void PlayerController::SetGameGridWall(Grid* grid) {
    gameGridWall = engine::Ref<Grid>(grid);
}

void PlayerController::SetRoomController(GridsController* room) {
    roomController = engine::Ref<GridsController>(room);
}

void PlayerController::HideFarmingBubbles() {
    if (engine::Object* bubbles = GateringBubbles.Get()) bubbles->SetActive(false);
    if (engine::Object* bubbles = FarmingBubbles.Get()) bubbles->SetActive(false);
}

namespace {

// Gives null both when nothing is selected and when the selected entry has no item, so callers
// need a single test.
const ItemData* SelectedItemOf(const std::shared_ptr<InventoryItem>& selected) {
    return selected ? selected->Item() : nullptr;
}

} // namespace

// Chooses the square in use and repaints from a blank state. Each touched square first goes back
// to its normal colour with its preview hidden, since an earlier pass may have marked a different
// one.
void PlayerController::EditorModeMovement() {
    if (Grid* grid = currentGrid.Get()) grid->ClearSpaces();
    // Squares gone with their grid drop out first.
    std::erase_if(TochingGrids, [](const engine::Ref<GridSpace>& cell) { return !cell; });
    GridSpace* nearest = nullptr;
    float best = 0.0f;
    const engine::Vector3 at = GetTransform().Position();
    for (const engine::Ref<GridSpace>& cell : TochingGrids) {
        cell->ChangeToNormalColor();
        if (engine::Object* preview = cell->PreviewObject.Get()) preview->SetActive(false);
        const engine::Vector3 d = cell->PositionOfThePoint - at;
        const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // The square exactly under him is never the one in use.
        if (!(distance > 0.0f)) continue;
        // The strict comparison keeps the first of two equally near squares. With distances 0, 1.2
        // and 0.9, the first is skipped, 1.2 is taken for want of a rival, and 0.9 then replaces
        // it.
        if (!nearest || distance < best) {
            nearest = cell.Get();
            best = distance;
        }
    }
    // With no candidate, CurrentSpaceInGrid keeps its earlier value and no preview is shown.
    if (!nearest) return;
    CurrentSpaceInGrid = engine::Ref<GridSpace>(nearest);
    const ItemData* item = SelectedItemOf(currentSelectedItem);
    // In an editor area the square is tinted even with no item in hand. Elsewhere an occupied
    // square gets no tint, with one exception: a droppable, stackable piece over a square with
    // nothing stacked on it yet shows as free.
    if (nearest->FreeSpace) {
        if (inEditorArea || (item && item->droppable)) nearest->ChangeToFreeColor();
    } else if (inEditorArea) {
        nearest->ChangeToSelectedColor();
    } else if (item && !nearest->IsThereStackObject && item->customization.isItStackeble && item->droppable) {
        nearest->ChangeToFreeColor();
    }
    // The order counts. PreviwItem colours the preview by this one square, GetGridAroundObject
    // gathers the footprint of an XL piece, and CheckAvalibleSpaces then overrides both with one
    // verdict for the whole piece.
    PreviwItem();
    GetGridAroundObject();
    CheckAvalibleSpaces();
}

// The first square touched becomes current at once. Later ones just join the list and wait for
// EditorModeMovement to choose by distance.
void PlayerController::SetCurrentGrid(GridSpace& square) {
    const bool first = TochingGrids.empty();
    // A square met twice without leaving in between is listed once.
    if (std::find(TochingGrids.begin(), TochingGrids.end(), &square) == TochingGrids.end())
        TochingGrids.emplace_back(&square);
    if (first) CurrentSpaceInGrid = engine::Ref<GridSpace>(&square);
}

// For a piece with a template, each call costs one instantiation and one destruction, and
// PreviwItem calls this whenever it shows a piece.
engine::Vector3 PlayerController::GetChildenScale() const {
    const ItemData* item = SelectedItemOf(currentSelectedItem);
    // A piece without a world template of its own previews at its plain size.
    if (!item || !GetRuntime().HasTemplate(item->instanceTemplate)) return {1.0f, 1.0f, 1.0f};
    // The template is read from a made copy, dropped at once.
    engine::Object* made = GetRuntime().Instantiate(item->instanceTemplate, {-10000.0f, -10000.0f, 0.0f});
    if (!made) return {1.0f, 1.0f, 1.0f};
    const engine::Transform& root = made->transform;
    // Taken by value, as the copy is destroyed before the return. If the template has children,
    // the first child's scale is used in place of the root's.
    const engine::Vector3 scale = root.ChildCount() > 0 ? root.GetChild(0)->LocalScale() : root.LocalScale();
    engine::Destroy(*made);
    return scale;
}

// Shows the selected piece on the current square. Farm elements and items that cannot be dropped
// get no preview.
void PlayerController::PreviwItem() {
    const ItemData* item = SelectedItemOf(currentSelectedItem);
    GridSpace* square = CurrentSpaceInGrid.Get();
    if (!item || !item->droppable || item->farmOptions.isItFarmElement || !square) return;
    engine::Object* preview = square->PreviewObject.Get();
    if (!preview) return;
    preview->SetActive(true);
    preview->transform.SetLocalScale(GetChildenScale());
    if (engine::SpriteRenderer* sprite = square->PreviewSprite.Get()) sprite->sprite = item->sprite;
    if (square->FreeSpace)
        square->ChangeToFreeColorPreview();
    else
        square->ChangeToOcupiedColorPreview();
    // Stacking is tested first, so a stackable piece over an occupied place is raised by half a
    // unit and gets no sideways shift even if it is XL. The XL shift changes sign with GoingLeft,
    // to match the side on which GetGridAroundObject collects columns.
    if (square->CurrentObjectinPlace && item->customization.isItStackeble) {
        preview->transform.SetLocalPosition({0.0f, 0.5f, 0.0f});
    } else if (item->isItXL) {
        const float shift = ViewInventoryItem::XLOffset(item->customization.colQnt);
        preview->transform.SetLocalPosition({GoingLeft ? -shift : shift, 0.0f, 0.0f});
    }
}

// Collects the squares an XL piece would cover, with the current square as anchor. The list is
// emptied before the checks, so choosing an ordinary item also clears the footprint of the one
// before.
void PlayerController::GetGridAroundObject() {
    selectedGridsinXL.clear();
    const ItemData* item = SelectedItemOf(currentSelectedItem);
    const GridSpace* square = CurrentSpaceInGrid.Get();
    const Grid* grid = currentGrid.Get();
    if (!item || !item->isItXL || item->farmOptions.isItFarmElement || !square || !grid) return;
    const int R = square->RowIndex, K = square->ColumIndex;
    const int rowQnt = item->customization.rowQnt;
    // Rows are split around the anchor, and an even count puts the extra row above. Three rows
    // give 1 below and 1 above; four give 1 below and 2 above; two give 0 and 1. Adding the
    // anchor's own row brings each back to rowQnt.
    const int below = rowQnt % 2 == 1 ? rowQnt / 2 : rowQnt / 2 - 1;
    const int above = rowQnt > 1 ? rowQnt / 2 : 0;
    // The tint given here reflects each square alone. A null square is not added, which leaves the
    // list short and so counts against the piece later.
    auto take = [this](GridSpace* space) {
        if (!space) return;
        if (space->FreeSpace)
            space->ChangeToFreeColor();
        else
            space->ChangeToOcupiedColor();
        selectedGridsinXL.emplace_back(space);
    };
    for (int i = 0; i < item->customization.colQnt; ++i) {
        // Columns run from the anchor towards the side he faces. With the anchor in column 5 and
        // three columns, facing right takes 5, 6 and 7, and facing left takes 5, 4 and 3.
        const int column = (GoingLeft && K - i >= 0) ? K - i : K + i;
        // Squares past the edge are left out, not moved inside. The shorter list is how
        // CheckAvalibleSpaces learns that the piece does not fit.
        if (column >= grid->colums) continue;
        for (int j = 1; j <= below && R - j >= 0; ++j)
            take(grid->SpaceAt(R - j, column));
        for (int k = 1; k <= above && R + k < grid->rows; ++k)
            take(grid->SpaceAt(R + k, column));
        take(grid->SpaceAt(R, column));
    }
}

// Skips squares that no longer exist and answers true for an empty list, so it cannot tell by
// itself whether the footprint is complete. The caller compares the count as well.
bool PlayerController::CheckSpacesXL() const {
    for (const engine::Ref<GridSpace>& space : selectedGridsinXL)
        if (space && !space->FreeSpace) return false;
    return true;
}

void PlayerController::CheckAvalibleSpaces() {
    const ItemData* item = SelectedItemOf(currentSelectedItem);
    if (!item || !item->isItXL || selectedGridsinXL.empty()) return;
    // Negative counts are raised to zero first, as a negative product would turn into a huge
    // number in the cast. A piece of 2 columns by 3 rows wants 6 squares; with one column off the
    // grid only 3 are collected, and it is blocked even if all 3 are free.
    const std::size_t wanted = static_cast<std::size_t>(std::max(item->customization.colQnt, 0) *
                                                        std::max(item->customization.rowQnt, 0));
    const bool blocked = !CheckSpacesXL() || selectedGridsinXL.size() != wanted;
    for (const engine::Ref<GridSpace>& space : selectedGridsinXL) {
        if (!space) continue;
        if (blocked)
            space->ChangeToOcupiedColor();
        else
            space->ChangeToFreeColor();
    }
    // The preview has to follow the verdict on the whole piece, because PreviwItem coloured it by
    // the anchor square alone.
    if (GridSpace* square = CurrentSpaceInGrid.Get()) {
        if (blocked)
            square->ChangeToOcupiedColorPreview();
        else
            square->ChangeToFreeColorPreview();
    }
}

void PlayerController::ObjectEditorDetected(engine::Collider2D& other) {
    GridSpace* cell = other.GetComponent<GridSpace>();
    if (!cell) return;
    // Recorded before the repaint, so the new square is already among the candidates when the
    // nearest one is chosen.
    SetCurrentGrid(*cell);
    EditorModeMovement();
}

// Takes one square out of use and restores its look. No successor is chosen here, so
// CurrentSpaceInGrid may stay empty until the next EditorModeMovement; code that reads it must
// allow for null, as UseTool does.
void PlayerController::ObjectEditorDeSelected(engine::Collider2D& other) {
    GridSpace* cell = other.GetComponent<GridSpace>();
    if (!cell) return;
    std::erase_if(TochingGrids, [cell](const engine::Ref<GridSpace>& touched) { return touched == cell; });
    if (engine::Object* preview = cell->PreviewObject.Get()) preview->SetActive(false);
    cell->ChangeToNormalColor();
    if (CurrentSpaceInGrid == cell) CurrentSpaceInGrid.Reset();
}

void PlayerController::ControlsChanged(std::string_view scheme) {
    if (scheme == "Gamepad") {
        if (InputController* hub = Hub()) hub->ControllerDetected();
        if (GameController* game = GameController::Instance()) game->ShowControllerIndicador(true);
        OnGamepadActive.Invoke();
        return;
    }
    // An empty scheme name counts as keyboard and mouse. Any other name not handled here changes
    // nothing.
    if (scheme == "Keyboard&Mouse" || scheme.empty()) {
        if (GameController* game = GameController::Instance()) game->ShowControllerIndicador(false);
        // A window or menu holds the interface: dropping its focus and its map would leave the keys
        // nothing to move, so it keeps both, and a window left without focus takes its first control.
        if (playerInputID == "UI") {
            if (!UIFocus::Selected()) OnGamepadActive.Invoke();
            return;
        }
        UIFocus::ClearSelection();
        // The module is reset before the map goes back: switching maps reads the pressed keys at
        // once, and a window they open (Escape: the pause menu) keeps the focus it takes.
        UIFocus::ResetInputModule();
        SwitchCurActionMap("Player");
    }
}

// Runs the action of one tool. A missing skill component means nothing happens, and apart from the
// watering can, so does a disabled one. Only the axe and the pickaxe make use of item.
void PlayerController::UseTool(Enums::TypeOfTool type, const ItemData& item) {
    switch (type) {
    case Enums::TypeOfTool::Axe:
        if (::CutingTreesSkill* axe = cutingTreesSkill.Get(); axe && axe->Enabled()) {
            axe->StartChopping(item);
            engine::Log::Info("cutting", &GetObject());
        }
        break;
    case Enums::TypeOfTool::Pickaxe:
        if (::PickaxeSkill* pickaxe = pickaxeSkill.Get(); pickaxe && pickaxe->Enabled()) {
            pickaxe->StartPicking(item);
            engine::Log::Info("picking", &GetObject());
        }
        break;
    case Enums::TypeOfTool::wateringcan:
        if (::WateringCanSkill* can = wateringcanSkill.Get()) {
            // Both conditions are needed to water a flower. Failing either one leads to watering
            // without a grid space, not to doing nothing.
            if (can->Enabled() && inGardeningArea)
                can->WaterNearFlower();
            else
                can->StartWateringWithoutGridSpace();
        }
        break;
    case Enums::TypeOfTool::Shovel: {
        engine::Log::Info(std::string("Use Shovel: ") + (inGardeningArea ? "True" : "False"), &GetObject());
        ::ShovelSkill* shovel = shovelSkill.Get();
        if (!shovel || !shovel->Enabled()) break;
        // The places are tried in a fixed order: editor area while editing, then treasure area,
        // then garden. The first match wins, so one use digs once even where areas overlap, and
        // outside all three nothing is dug. A treasure hole goes at posTreasureArea, not at the
        // hero's feet.
        if (EditorMode && inEditorArea) {
            if (GridSpace* cell = CurrentSpaceInGrid.Get())
                shovel->StartDiggin(*cell);
            else
                shovel->StartDiggin();
        } else if (inTreasureArea) {
            engine::Log::Info("digging for treasure", &GetObject());
            shovel->PlaceHoleInGround(posTreasureArea);
        } else if (inGardeningArea)
            shovel->DigHoleGardening();
        break;
    }
    case Enums::TypeOfTool::Camera:
        if (PhotoCameraSkill* photo = photoSkill.Get(); photo && photo->Enabled()) photo->OpenCameraOptions();
        break;
    case Enums::TypeOfTool::Fishingcane:
        if (::FishingSkill* fishing = fishingSkill.Get(); fishing && fishing->Enabled())
            fishing->StartFishing();
        break;
    }
}

// Disabling is followed by Stop so that an interaction already under way is dealt with too.
// EnablePlayerInteraction only switches the component on again and does not resume it.
void PlayerController::DisablePlayerInteraction() {
    if (PlayerInteraction* interaction = playerInteraction.Get()) {
        interaction->SetEnabled(false);
        interaction->Stop();
    }
}

void PlayerController::EnablePlayerInteraction() {
    if (PlayerInteraction* interaction = playerInteraction.Get()) interaction->SetEnabled(true);
}

void PlayerController::StopInteracting() {
    if (PlayerInteraction* interaction = playerInteraction.Get()) interaction->Stop();
}

// Blocks walking in two places: the Movement component itself, and controlsStopped, which keeps
// OnFrame from feeding it. The flag is set even if there is no Movement.
void PlayerController::DisablePlayerMovement() {
    if (::Movement* mover = movement.Get()) {
        mover->SetEnabled(false);
        mover->EnableMovement(false);
        mover->Stop();
    }
    controlsStopped = true;
}

// Has to lift both blocks. Move goes on recording the direction in the meantime, so a stick held
// throughout sets him walking again on the next frame that reaches MoveHero.
void PlayerController::EnablePlayerMovement() {
    if (::Movement* mover = movement.Get()) {
        mover->SetEnabled(true);
        mover->EnableMovement(true);
    }
    controlsStopped = false;
}

void PlayerController::DisableAudioListener() {
    if (engine::AudioListener* listener = AudioListenerZad.Get()) listener->SetEnabled(false);
}

void PlayerController::EnableAudioListener() {
    if (engine::AudioListener* listener = AudioListenerZad.Get()) listener->SetEnabled(true);
}

namespace {

// A skill switched off gives interaction back, but never to a hero that a key still holds: the
// key's release brings it back.
void GiveInteractionBack(PlayerController& hero) {
    if (hero.allowOpenUI()) hero.EnablePlayerInteraction();
}

} // namespace

// Sets the pattern for the tools below: the component is enabled before its setup call, and
// isSkillActive is set even if the skill is missing. That flag is shared by all tools, so when
// swapping, disable the old tool before enabling the new one; the other way round leaves the flag
// false with a tool in hand.
void PlayerController::EnableTreeCutting() {
    if (::CutingTreesSkill* axe = cutingTreesSkill.Get()) {
        axe->SetEnabled(true);
        axe->SetAxe();
    }
    isSkillActive = true;
}

void PlayerController::DisableTreeCutting() {
    if (::CutingTreesSkill* axe = cutingTreesSkill.Get()) axe->SetEnabled(false);
    isSkillActive = false;
    GiveInteractionBack(*this);
}

void PlayerController::EnablePickaxe(int level) {
    if (::PickaxeSkill* pickaxe = pickaxeSkill.Get()) {
        pickaxe->SetEnabled(true);
        pickaxe->SetPickaxe(level);
    }
    isSkillActive = true;
}

void PlayerController::DisablePickaxeSkill() {
    if (::PickaxeSkill* pickaxe = pickaxeSkill.Get()) pickaxe->SetEnabled(false);
    isSkillActive = false;
    GiveInteractionBack(*this);
}

void PlayerController::EnableShovel() {
    if (::ShovelSkill* shovel = shovelSkill.Get()) {
        shovel->SetEnabled(true);
        shovel->EnableSkill();
    }
    isSkillActive = true;
}

// Shuts down in reverse order, so DisableSkill runs while the component is still enabled.
// Interaction is left as it is, as with the watering can and the instruments; the axe, the pickaxe
// and fishing hand it back.
void PlayerController::DisableShovel() {
    if (::ShovelSkill* shovel = shovelSkill.Get()) {
        shovel->DisableSkill();
        shovel->SetEnabled(false);
    }
    isSkillActive = false;
}

void PlayerController::EnableWaterind() {
    if (::WateringCanSkill* can = wateringcanSkill.Get()) {
        can->SetEnabled(true);
        can->EnableSkill();
    }
    isSkillActive = true;
}

void PlayerController::DisableWatering() {
    if (::WateringCanSkill* can = wateringcanSkill.Get()) {
        can->DisableSkill();
        can->SetEnabled(false);
    }
    isSkillActive = false;
}

void PlayerController::EnableInstruments() {
    if (InstrumentSkill* instruments = istrumentSkill.Get()) instruments->SetEnabled(true);
    isSkillActive = true;
}

void PlayerController::DisableInstruments() {
    if (InstrumentSkill* instruments = istrumentSkill.Get()) {
        instruments->DisableSkill();
        instruments->SetEnabled(false);
    }
    isSkillActive = false;
}

// Interaction is switched off before the rod is handed over, so EnableSkill starts with it already
// stopped. The skill is looked up afresh after that call instead of keeping a pointer across it.
void PlayerController::EnableFishing(FishingRod* rod) {
    if (::FishingSkill* fishing = fishingSkill.Get()) fishing->SetEnabled(true);
    DisablePlayerInteraction();
    if (::FishingSkill* fishing = fishingSkill.Get()) fishing->EnableSkill(rod);
    isSkillActive = true;
}

void PlayerController::DisableFishing() {
    if (::FishingSkill* fishing = fishingSkill.Get()) {
        fishing->DisableSkill();
        fishing->SetEnabled(false);
    }
    isSkillActive = false;
    // Counterpart of the DisablePlayerInteraction call in EnableFishing. If allowOpenUI says no,
    // interaction stays off at this point.
    GiveInteractionBack(*this);
}

// Calls GrowkMask once for each tagged collider entered, and OnTriggerExit2D calls ShrinkMask once
// for each one left, which keeps the two paired. Both find the puzzle by tag at that moment, and
// without a DarkPuzzleController neither does anything; here the sound is skipped as well.
void PlayerController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag("RefLigth")) return;
    engine::Object* holder = GetRuntime().FindWithTag("PuzzleController");
    DarkPuzzleController* dark = holder ? holder->GetComponent<DarkPuzzleController>() : nullptr;
    if (!dark) return;
    dark->GrowkMask();
    PlaySound("LV_00_TOWER_PUZZLE_FIREFLY");
}

void PlayerController::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag("RefLigth")) return;
    engine::Object* holder = GetRuntime().FindWithTag("PuzzleController");
    if (DarkPuzzleController* dark = holder ? holder->GetComponent<DarkPuzzleController>() : nullptr)
        dark->ShrinkMask();
}

void PlayerController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.GetObject().CompareTag("Hole")) return;
    // Looked up on each hit, so it follows whatever marker is present now. It is stored in the
    // field before MovePlayer, which takes no argument. Without a marker the hero stays where he
    // is and no sound plays.
    resetPosition = engine::Ref<engine::Object>(GetRuntime().FindWithTag("RestarPosition"));
    if (!resetPosition) return;
    PlaySound("LV_05_TOWER_TELEPORT_PLATE_01");
    MovePlayer();
}

void PlayerController::PlaySound(std::string_view id) const {
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(id);
}

// Does nothing without an Animator, so a roll, for example, still goes ahead with no animation.
void PlayerController::Trigger(std::string_view name) {
    if (engine::Animator* own = animator.Get()) own->SetTrigger(name);
}
