/*
 * Runs the elevator window from opening to arrival. Opening gathers the floors, lets the rules
 * build the list and makes one object per entry; the arrow buttons change the rules and then
 * redraw the arrow. A confirmed floor is written to the hub first, and a timed routine then plays
 * the ride, reading its destination back from there. The open flag and the riding state guard the
 * inputs, and the session holds the hero and the interface until the window closes or the ride
 * ends.
 */
#include "tower/elevator/TowerSelectionController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/util/ShakeController.h"
#include "tower/elevator/TowerSelectionElement.h"
#include "tower/floors/TowerData.h"

namespace {

void PlaySound(std::string_view id) {
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(id);
}

void StopSound(std::string_view id) {
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->StopSFX(id);
}

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

// Without a hub the hero counts as standing on the first floor.
int CurrentFloor() {
    HubWorld* hub = HubWorld::Current();
    return hub ? hub->GetRoomSaveIndex() : TowerData::FirstFloorIndex;
}

} // namespace

void TowerSelectionController::setWindow(bool openWindow) {
    if (openWindow)
        Open();
    else
        Close();
}

void TowerSelectionController::Open() {
    // A ride uses the same floor list, rules and session, so the window cannot open during one.
    if (IsRiding()) return;
    session.HoldHero();
    session.TakeInterfaceMap();
    PlaySound("UI_OK_01");
    floorList.clear();
    if (engine::Object* puzzle = elevatorPuzzle.Get()) puzzle->SetActive(isElevatorLocked);
    // A locked elevator leaves the floor list empty, so only the pictures room and the bottom
    // entry are built.
    if (!isElevatorLocked && towerData)
        for (const TowerData::RoomData& floor : towerData->Rooms)
            floorList.push_back(floor.SaveIndex);
    rules.Build(floorList, SaveData::current().Dungeonquest, SaveData::current().currentChapter,
                CurrentFloor(), picturesRoomBuilt);
    BuildEntries();
    OnListChanged.Invoke();
    // Opening an open window refreshes the list but stops here, so the close listener is not added
    // twice.
    if (isItOpen) return;
    session.ShowPanel(window.Get());
    // One listener per open window: the session drops it on every way out.
    session.ListenToClose([this] { closeWindow(); });
    isItOpen = true;
}

void TowerSelectionController::ClearObjects() {
    for (const auto& entry : CreatedButtons)
        if (TowerSelectionElement* made = entry.Get()) engine::Destroy(made->GetObject());
    // The references go together with their objects, so a rebuild starts from an empty list.
    CreatedButtons.clear();
}

namespace {

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}

void Picture(const engine::Ref<engine::ui::Image>& image, const std::shared_ptr<engine::Sprite>& picture) {
    if (engine::ui::Image* i = image.Get()) i->sprite = picture;
}

} // namespace

// Makes the list anew from the rules' entries, top to bottom, and is used both on opening and
// during a ride. ShowArrow finds the elements by position, so they are stored in the order of the
// entries.
void TowerSelectionController::BuildEntries() {
    ClearObjects();
    engine::Object* content = scrollViewContent.Get();
    if (!content || TowerSectionTemplate.empty()) return;
    const auto& entries = rules.Entries();
    const int last = static_cast<int>(entries.size()) - 1;
    for (int at = 0; at <= last; ++at) {
        const ElevatorRules::Entry& entry = entries[static_cast<size_t>(at)];
        const bool bottom = at == last;
        // The bottom entry takes the empty template if there is one, and the ordinary one
        // otherwise.
        const std::string& made =
            bottom && !TowerSectionEmptyTemplate.empty() ? TowerSectionEmptyTemplate : TowerSectionTemplate;
        engine::Object* object = engine::InstantiateAsChild(made, content->transform);
        TowerSelectionElement* element = object ? object->GetComponent<TowerSelectionElement>() : nullptr;
        if (!element) {
            engine::Log::Warning("Elevator: the entry template \"" + made + "\" makes no list entry",
                                 &GetObject());
            // An object without the element component would stay in the scroll view as a stray, so
            // it is removed before going on.
            if (object) engine::Destroy(*object);
            continue;
        }
        element->controller = engine::Ref<TowerSelectionController>(this);
        element->index = entry.index;
        Show(element->TopMarginController, at == 0);
        Show(element->BottomMarginController, bottom);
        // The arrow starts hidden on each entry; ShowArrow at the end lights the right one.
        Show(element->arrowIndicator, false);
        Show(element->zadIndicador, entry.heroHere);
        if (at == 0) {
            // The pictures room: glowing in its chapter, behind clouds before.
            Show(element->glowNPCObject, entry.glowing);
            Show(element->normalNPCObject, !entry.glowing);
            Show(element->clouds, !entry.glowing);
            Picture(element->normalNPCImage, sprite);
            Picture(element->glowNPCImage, sprite);
        } else if (!bottom) {
            const TowerData::RoomData* floor = towerData ? towerData->FindBySaveIndex(entry.index) : nullptr;
            // A floor missing from the tower data keeps the pictures of its template.
            if (floor) {
                Picture(element->normalNPCImage, floor->Normal_Face);
                Picture(element->glowNPCImage, floor->Gloow_Face);
            }
            Show(element->normalNPCObject, !entry.glowing);
            Show(element->glowNPCObject, entry.glowing);
            Show(element->clouds, false);
        } else {
            // The bottom entry may come from the ordinary template, so its faces and clouds are
            // switched off here.
            Show(element->normalNPCObject, false);
            Show(element->glowNPCObject, false);
            Show(element->clouds, false);
        }
        CreatedButtons.emplace_back(element);
    }
    ShowArrow();
}

void TowerSelectionController::ShowArrow() {
    const int arrow = rules.ArrowEntry();
    // Each element is told yes or no, which also clears the arrow from the entry it has left. With
    // five floors the entries run from 0 to 6 and the arrow starts at 5.
    for (int at = 0; at < static_cast<int>(CreatedButtons.size()); ++at)
        if (TowerSelectionElement* element = CreatedButtons[static_cast<size_t>(at)].Get())
            element->ShowArrow(at == arrow);
}

void TowerSelectionController::Gears(bool turning) {
    // The list holds pointers to the four references, so none of them is copied.
    for (const auto* gear : {&GrearOne, &GrearSecond, &GrearThirth, &GrearFour})
        if (TweenUtilities* tweens = gear->Get()) {
            if (turning)
                tweens->TweenAll();
            else
                tweens->KillAll();
        }
}

void TowerSelectionController::Close() {
    // The hold is released before the open check, so a close request frees the hero even when no
    // window is open.
    session.ReleaseHero();
    if (!isItOpen) return;
    // The flag drops before the session closes, so a close call coming back from the session would
    // find the window already shut.
    isItOpen = false;
    session.Close();
    if (engine::Object* puzzle = elevatorPuzzle.Get()) puzzle->SetActive(false);
}

// The player's way out: unlike setWindow(false), it plays a sound and gives movement back through
// the hub with a delay of 0.8. During a ride it does nothing.
void TowerSelectionController::closeWindow() {
    if (!isItOpen || IsRiding()) return;
    PlaySound("UI_MENU_EXTIENDE_01");
    if (HubWorld* hub = HubWorld::Current()) hub->ResumePlayerMovementDelay(0.8f);
    Close();
}

void TowerSelectionController::UpTowerScroll() {
    if (!isItOpen || IsRiding()) return;
    if (!rules.Up()) return; // a refused step is silent
    PlaySound("UI_OK_01");
    ShowArrow();
    OnListChanged.Invoke();
}

void TowerSelectionController::DownTowerScroll() {
    if (!isItOpen || IsRiding()) return;
    // The sound plays on the lowest floor too, where the arrow stays put, since Down reports no
    // refusal.
    PlaySound("UI_OK_01");
    rules.Down();
    ShowArrow();
    OnListChanged.Invoke();
}

void TowerSelectionController::MoveFloorConfirm() {
    if (!isItOpen || IsRiding()) return;
    PlaySound("UI_OK_01");
    ChangeFloor(rules.Chosen());
}

void TowerSelectionController::ChangeFloor(int floorIndex) {
    if (!isItOpen || IsRiding()) return;
    // The ride is judged before the hub's index changes. Afterwards CurrentFloor would already
    // name the chosen floor, and RideTo would answer None.
    const ElevatorRules::Ride ride = ElevatorRules::RideTo(SaveData::current().Dungeonquest, CurrentFloor(),
                                                           floorIndex, picturesRoomBuilt);
    if (ride == ElevatorRules::Ride::None) return;
    // From here on the hub's index is the destination, which the ride reads through CurrentFloor.
    if (HubWorld* hub = HubWorld::Current()) hub->SetRoomSaveIndex(floorIndex);
    engine::Log::Info("Elevator: ride to " + std::to_string(floorIndex));
    StartRide();
}

void TowerSelectionController::StartRide() {
    // With the flag down, the arrows, the confirm and the close button are refused for the whole
    // ride.
    isItOpen = false;
    // The window goes but the hero stays held, because the ride follows at once.
    session.CloseKeepingHero();
    if (engine::Object* puzzle = elevatorPuzzle.Get()) puzzle->SetActive(false);
    rideRoutine = StartRoutine(MoveElevator());
}

// The ride as a chain of timed steps: 1 s for the door, 1 s under cover, 3 s of gears and 1 s to
// open, 6 s in all. Each step undoes or builds on an earlier one, so a sound, cover or collider
// added to one needs its end in a later one.
engine::Routine TowerSelectionController::MoveElevator() {
    if (HubWorld* hub = HubWorld::Current()) hub->StopPlayerMovementDelay(0.21f);
    SetActive(movingCollider, true);
    if (engine::Animator* door = DoorAnimator.Get()) door->SetTrigger("Close");
    PlaySound("LV_00_TOWER_ELEVATOR_LOOP");
    PlaySound("LV_00_TOWER_STONE_DOOR_OPEN_CINEMATIC");
    co_await engine::WaitForSeconds{ElevatorRules::CloseSeconds};

    // The cover goes up before OnHallwayCovered is raised, so listeners can change the hallway
    // behind it.
    SetActive(halwayCover, true);
    OnHallwayCovered.Invoke();
    // The list is made again for the floor chosen, unopened.
    PlaySound("UI_OK_01");
    // The hub already holds the new floor, so the hero's mark moves there while the arrow goes
    // back to the lowest floor.
    rules.Build(floorList, SaveData::current().Dungeonquest, SaveData::current().currentChapter,
                CurrentFloor(), picturesRoomBuilt);
    BuildEntries();
    OnListChanged.Invoke();
    co_await engine::WaitForSeconds{ElevatorRules::CoverSeconds};

    if (ShakeController* shake = cameraShake.Get()) shake->Shake();
    Gears(true);
    PlaySound("LV_00_EARTH_RUMBLE_LOOP");
    co_await engine::WaitForSeconds{ElevatorRules::GearsSeconds};

    // The gears stop and the cover is lifted before the door is told to open, so the opening is
    // seen.
    Gears(false);
    SetActive(halwayCover, false);
    if (engine::Animator* door = DoorAnimator.Get()) door->SetTrigger("Open");
    StopSound("LV_00_EARTH_RUMBLE_LOOP");
    PlaySound("LV_00_TOWER_STONE_DOOR_OPEN_CINEMATIC");
    StopSound("LV_00_TOWER_ELEVATOR_LOOP");
    co_await engine::WaitForSeconds{ElevatorRules::OpenSeconds};

    // The collider switched on at the start of the ride is lifted only after the door's full
    // opening time.
    SetActive(movingCollider, false);
    PlaySound("LV_00_TOWER_ELEVATOR_BELL");
    engine::Log::Info("Elevator: arrived at " + std::to_string(CurrentFloor()));
    if (HubWorld* hub = HubWorld::Current())
        hub->ResumePlayerMovementDelay(ElevatorRules::FreeAfterBellSeconds);
    session.Close();
    // Raised last, when the session is closed and the hub has been asked to give movement back.
    OnArrived.Invoke();
}

// StartRide clears the open flag, so only one of the two branches applies at a time.
void TowerSelectionController::OnDeactivate() {
    if (isItOpen) Close();
    if (IsRiding()) {
        // A stopped routine does not reach its last steps, so the gears and the session are ended
        // here instead.
        rideRoutine.Stop();
        Gears(false);
        session.Close();
    }
}
