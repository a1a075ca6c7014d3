/*
 * Puts the tower's elevator into the hub hall: a cabin with gears and an animated door, a call
 * post, and a window listing the floors. Using the post gives the list to the GameController,
 * which shows it; the buttons then drive the TowerSelectionController, whose events come back here
 * to lay out the visible rows and to set up the hall again behind a full-screen cover. The entries
 * are made from templates looked up by name, so RegisterElevatorTemplates has to run before the
 * controller asks for them. The controller's object stays inactive until its references and
 * listeners are in place.
 */
#include "content/scenes/tower/ScenesTowerElevator.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterSheets.h"
#include "content/art/InterfaceArt.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/SharedPieces.h"
#include "content/kit/WorldPieces.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/tween/TweenSettings.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h"
#include "foundation/util/ShakeController.h"
#include "player/interaction/InteractionSource.h"
#include "screens/hud/DisableMainCanvasOnEnalbe.h"
#include "tower/elevator/ElevatorController.h"
#include "tower/elevator/TowerSelectionController.h"
#include "tower/elevator/TowerSelectionElement.h"
#include "tower/floors/TowerData.h"
#include "tower/hub/TowerHubController.h"
#include <string>
#include <utility>
#include <vector>

namespace content {

namespace {

constexpr engine::Vector3 CabinAt{-45.4f, 58.6f, 0.0f};
constexpr engine::Vector3 CallAt{-42.9f, 57.0f, 0.0f};
constexpr int ElevatorCanvasOrder = 35;
// Seven rows of 58 units take 406. The list area runs from 0.24 to 0.9 of a window 620 high, which
// is about 409, so an eighth row or a taller one would spill out of it.
constexpr int RowsShown = 7;

const engine::Color Finished{0.62f, 0.38f, 0.02f, 1.0f};
const engine::Color Unfinished{0.5f, 0.48f, 0.46f, 1.0f};

constexpr const char* EntryTemplate = "Elevator.Entry";
constexpr const char* EmptyEntryTemplate = "Elevator.Entry.Empty";
constexpr float RowHeight = 58.0f;

// Floors are numbered from one for the reader: position 0 in the tower becomes "Floor 1". Without
// tower data the position is taken as -1, giving "Floor 0". The pictures room's index is named
// only on the top entry and gives an empty label anywhere else.
std::string EntryLabel(const TowerData* tower, int index, bool top) {
    if (index == ElevatorRules::PicturesRoom) return top ? "Pictures room" : "";
    const int position = tower ? tower->PositionOf(index) : -1;
    return "Floor " + std::to_string(position + 1);
}

// The picture is anchored to the middle of the parent's left edge, so x is a distance from that
// edge whatever the row's width. It does not catch the pointer, which leaves clicks to the row's
// own button.
engine::ui::Image& AddPicture(engine::Object& parent, const std::string& name, const std::string& art,
                              engine::Vector2 size, float x) {
    engine::Object& object = AddRect(parent, name, {0.0f, 0.5f}, {0.0f, 0.5f}, size, {x, 0.0f});
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.sprite = art::Art(art);
    image.raycastTarget = false;
    return image;
}

// One entry of the list: the arrow, the villager's portrait (plain and glowing), the floor's name
// and the hero's marker on his floor; a click rides there.
void BuildEntry(engine::Object& root, bool empty) {
    engine::ui::RectTransform& rect = root.AddComponent<engine::ui::RectTransform>();
    // Both anchors lie on the top edge and span its full width, so the row stretches with the
    // list, while its height is fixed. ShowRows relies on this when it places rows downwards from
    // the top.
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, RowHeight};
    TowerSelectionElement& element = root.AddComponent<TowerSelectionElement>();
    element.TopMarginController =
        engine::Ref<engine::Object>(&AddRect(root, "TopMargin", {0.0f, 1.0f}, {1.0f, 1.0f}));
    element.BottomMarginController =
        engine::Ref<engine::Object>(&AddRect(root, "BottomMargin", {0.0f, 0.0f}, {1.0f, 0.0f}));
    // An empty entry stops here, with its height and margins but no pictures, text or button. It
    // takes up a row that cannot be clicked, and ShowRows finds no label on it to fill.
    if (empty) return;
    engine::ui::Image& arrow = AddPicture(root, "Arrow", art::NextArrowSprite, {22.0f, 18.0f}, 24.0f);
    arrow.GetObject().transform.SetLocalEulerAngles({0.0f, 0.0f, 90.0f}); // pointing at the entry
    element.arrowIndicator = engine::Ref<engine::Object>(&arrow.GetObject());
    engine::ui::Image& plain = AddPicture(root, "NormalNPC", art::PortraitName("Owl"), {50.0f, 50.0f}, 76.0f);
    plain.color = {0.55f, 0.55f, 0.6f, 1.0f}; // still a statue
    element.normalNPCImage = engine::Ref<engine::ui::Image>(&plain);
    element.normalNPCObject = engine::Ref<engine::Object>(&plain.GetObject());
    // The glowing portrait has the same size and place as the plain one, so showing one instead of
    // the other does not make the villager jump.
    engine::ui::Image& glow =
        AddPicture(root, "GlowNPC", art::PortraitName("Owl") + ".Glow", {50.0f, 50.0f}, 76.0f);
    element.glowNPCImage = engine::Ref<engine::ui::Image>(&glow);
    element.glowNPCObject = engine::Ref<engine::Object>(&glow.GetObject());
    engine::ui::Image& clouds = AddPicture(root, "Clouds", art::ZoneCloudSprite, {70.0f, 42.0f}, 76.0f);
    element.clouds = engine::Ref<engine::Object>(&clouds.GetObject());
    AddTextBox(root, "Label", "", 32.0f, {0.24f, 0.0f}, {0.78f, 1.0f}, engine::ui::TextAlignment::Left);
    engine::ui::Image& here =
        AddPicture(root, "ZadHere", art::PortraitName(art::HeroName), {44.0f, 44.0f}, 0.0f);
    // AddPicture anchors to the left edge, so the marker is anchored again at 88 percent of the
    // row's width. With an offset of zero it keeps that place near the right end, beyond the label
    // that stops at 78 percent.
    here.GetObject().GetComponent<engine::ui::RectTransform>()->anchorMin = {0.88f, 0.5f};
    here.GetObject().GetComponent<engine::ui::RectTransform>()->anchorMax = {0.88f, 0.5f};
    element.zadIndicador = engine::Ref<engine::Object>(&here.GetObject());
    engine::ui::Button& click = root.AddComponent<engine::ui::Button>();
    const engine::Ref<TowerSelectionElement> elementRef(&element);
    click.onClick.AddListener([elementRef] {
        if (TowerSelectionElement* chosen = elementRef.Get()) chosen->SelectFloor();
    });
}

// The entries around the arrow, one per row of the window: the list is longer than the window.
void ShowRows(const TowerSelectionController& elevator) {
    const ElevatorRules& rules = elevator.Rules();
    const int count = static_cast<int>(elevator.CreatedButtons.size());
    // The arrow's entry is kept in the middle, three rows from the top, where the list allows it.
    // With 12 entries, an arrow on 5 shows entries 2 to 8.
    int first = rules.ArrowEntry() - RowsShown / 2;
    // The window is held inside the list. With 12 entries, an arrow on 1 gives -2, raised to 0,
    // and an arrow on 9 gives 6, lowered to 5 so the last row is filled. With fewer than seven
    // entries count - RowsShown is negative, so the limit of 0 has to be applied last.
    first = std::max(0, std::min(first, count - RowsShown));
    for (int at = 0; at < count; ++at) {
        TowerSelectionElement* element = elevator.CreatedButtons[static_cast<size_t>(at)].Get();
        if (!element) continue;
        engine::Object& row = element->GetObject();
        // Entries above the window get a negative row number and those below it get 7 or more.
        // They are switched off and not destroyed, so they can return when the arrow moves.
        const int shown = at - first;
        row.SetActive(shown >= 0 && shown < RowsShown);
        if (auto* rect = row.GetComponent<engine::ui::RectTransform>())
            rect->anchoredPosition = {0.0f, -RowHeight * (static_cast<float>(shown) + 0.5f)};
        if (engine::ui::Text* label = row.GetComponentInChildren<engine::ui::Text>()) {
            // The label follows the entry's own floor index and not its place in the list. The
            // place matters only for telling whether this is the top entry.
            label->text = EntryLabel(elevator.towerData.get(), element->index, at == 0);
            label->color = element->IsGlowing() ? Finished : Unfinished;
        }
    }
}

// A gear over the cabin's door, turned by its tween while the cabin rides: its teeth repeat every
// 45 degrees, so a quarter turn started again and again reads as one turning.
TweenUtilities& AddGear(engine::Object& cabin, const std::string& name, const char* art, engine::Vector3 at,
                        float seconds, float turn) {
    engine::Object& gear = cabin.CreateChild(name);
    gear.transform.SetLocalPosition(at);
    // The order is raised relative to what AddLook chose, so the gears are drawn above the cabin
    // and not hidden behind its front.
    AddLook(gear, art).sortingOrder += 2;
    TweenUtilities& tweens = gear.AddComponent<TweenUtilities>();
    TweenSettings spin;
    spin.tweenType = TweenType::Rotation;
    spin.initialValue = {0.0f, 0.0f, 0.0f};
    spin.endValue = {0.0f, 0.0f, turn};
    spin.tweenDuration = seconds;
    spin.loops = -1;
    // A linear ease keeps the speed constant across the join between two loops. An eased turn
    // would slow down and start again at every quarter.
    spin.ease = engine::Ease::Linear;
    tweens.tweens.push_back(std::move(spin));
    return tweens;
}

// The cabin's door: open or shut, each on its trigger.
std::shared_ptr<engine::AnimatorController> CabinDoorStates() {
    auto states = std::make_shared<engine::AnimatorController>();
    states->AddParameter("Open", engine::AnimatorParameterType::Trigger);
    states->AddParameter("Close", engine::AnimatorParameterType::Trigger);
    states->AddState("Opened").sprites = {engine::SpriteTrack::Evenly({art::Art("Elevator.Cabin")})};
    states->AddState("Closed").sprites = {engine::SpriteTrack::Evenly({art::Art("Elevator.Cabin.Shut")})};
    // Both transitions start from any state, so a trigger works whichever way the door stands, and
    // no separate pair of links between the two states is needed.
    for (const auto& [trigger, state] : {std::pair{"Open", "Opened"}, std::pair{"Close", "Closed"}}) {
        engine::AnimatorTransition& to = states->AddAnyStateTransition(state);
        to.conditions.push_back({trigger, engine::AnimatorConditionMode::If, 0.0f});
    }
    return states;
}

} // namespace

void RegisterElevatorTemplates(engine::Runtime& runtime) {
    AddTemplate(runtime, EntryTemplate, [](engine::Object& root) { BuildEntry(root, false); });
    AddTemplate(runtime, EmptyEntryTemplate, [](engine::Object& root) { BuildEntry(root, true); });
}

// Builds the elevator into an existing hall and ties it to that hall's controller. The tower data
// is taken from the hub at this moment, so the hub must have it already. shakenView may be null,
// in which case the ride has no camera shake.
void AddElevator(engine::Scene& scene, TowerHubController& hub, engine::Object* shakenView) {
    engine::Object& cabin = AddProp(scene, "ElevatorCabin", "Elevator.Cabin", CabinAt, {2.2f, 0.6f});
    engine::Animator& door = cabin.AddComponent<engine::Animator>();
    door.controller = CabinDoorStates();
    engine::Object& moving = cabin.CreateChild("ElevatorMoving");
    moving.SetActive(false);

    engine::Object& canvas = AddScreenCanvas(scene, "ElevatorCanvas", ElevatorCanvasOrder);
    engine::Object& cover = AddFullScreenImage(canvas, "ElevatorHallwayCover", {0.05f, 0.04f, 0.06f, 1.0f});
    AddCentredText(cover, "ElevatorRiding", "The elevator rides...", 48.0f, 0.5f).color = CreamOnWood;
    cover.SetActive(false);

    ShadedWindow shown = AddShadedWindow(canvas, "ElevatorWindow", "Elevator", 620.0f, 620.0f);
    engine::Object& list = AddRect(shown.frame, "ElevatorList", {0.06f, 0.24f}, {0.94f, 0.9f});
    // The bag button and the pause menu stay off while the window shows over the hall.
    shown.frame.AddComponent<DisableMainCanvasOnEnalbe>();

    engine::Object& root = canvas.CreateChild("ElevatorSelection");
    root.SetActive(false); // every reference goes in before it starts
    TowerSelectionController& elevator = root.AddComponent<TowerSelectionController>();
    elevator.towerData = hub.TowerStrcuture;
    elevator.window = engine::Ref<WindowManager>(&shown.window);
    elevator.movingCollider = engine::Ref<engine::Object>(&moving);
    elevator.halwayCover = engine::Ref<engine::Object>(&cover);
    elevator.DoorAnimator = engine::Ref<engine::Animator>(&door);
    elevator.picturesRoomBuilt = false; // its scene comes with the photographs
    elevator.TowerSectionTemplate = EntryTemplate;
    elevator.TowerSectionEmptyTemplate = EmptyEntryTemplate;
    elevator.scrollViewContent = engine::Ref<engine::Object>(&list);
    elevator.sprite = art::Art("Elevator.Pictures");
    // From left to right the gears are GearFour, GearOne, GearSecond and GearThirth, with turns of
    // -90, 90, -90 and 90 degrees. Neighbours thus turn opposite ways, as meshing wheels do; a
    // gear added between them has to keep the alternation.
    elevator.GrearOne = engine::Ref<TweenUtilities>(
        &AddGear(cabin, "GearOne", "Elevator.Gear.Big", {-0.6f, 2.85f, 0.0f}, 0.8f, 90.0f));
    elevator.GrearSecond = engine::Ref<TweenUtilities>(
        &AddGear(cabin, "GearSecond", "Elevator.Gear.Small", {0.2f, 2.9f, 0.0f}, 0.6f, -90.0f));
    elevator.GrearThirth = engine::Ref<TweenUtilities>(
        &AddGear(cabin, "GearThirth", "Elevator.Gear.Small", {0.75f, 2.8f, 0.0f}, 0.5f, 90.0f));
    elevator.GrearFour = engine::Ref<TweenUtilities>(
        &AddGear(cabin, "GearFour", "Elevator.Gear.Big", {-1.4f, 2.7f, 0.0f}, 0.9f, -90.0f));
    if (shakenView) {
        ShakeController& shake = shakenView->AddComponent<ShakeController>();
        shake.timmerFloat = 0.0f;
        // The shake takes its length from the same constant as the gears, so a change to the
        // ride's timing reaches both.
        shake.Duration = ElevatorRules::GearsSeconds;
        shake.dampingSpeed = 1.0f;
        shake.shakeMagnitude = 0.06f;
        elevator.cameraShake = engine::Ref<ShakeController>(&shake);
    }
    const engine::Ref<TowerSelectionController> elevatorRef(&elevator);
    // Makes a click handler from a method of the controller, so the three buttons share one test
    // that the controller still exists. A click after it is gone does nothing.
    auto call = [elevatorRef](void (TowerSelectionController::*method)()) {
        return [elevatorRef, method] {
            if (TowerSelectionController* open = elevatorRef.Get()) (open->*method)();
        };
    };
    engine::ui::Button& up = AddButton(shown.frame, "ElevatorUp", "Up", 0.2f, 0.14f, 150.0f, 64.0f);
    engine::ui::Button& ride = AddButton(shown.frame, "ElevatorRide", "Ride", 0.5f, 0.14f, 150.0f, 64.0f);
    engine::ui::Button& down = AddButton(shown.frame, "ElevatorDown", "Down", 0.8f, 0.14f, 150.0f, 64.0f);
    up.onClick.AddListener(call(&TowerSelectionController::UpTowerScroll));
    ride.onClick.AddListener(call(&TowerSelectionController::MoveFloorConfirm));
    down.onClick.AddListener(call(&TowerSelectionController::DownTowerScroll));
    // The chain follows the buttons' order on screen, at 0.2, 0.5 and 0.8 of the width, so moving
    // the focus sideways matches what is seen. Ride is also the window's starting button.
    ChainHorizontally({&up, &ride, &down});
    shown.window.StartButon = engine::Ref<engine::Object>(&ride.GetObject());
    // The hall's own window group: it hands the window its focus and the menus' action map.
    canvas.AddComponent<WindowsController>().windows.push_back(engine::Ref<WindowManager>(&shown.window));
    // The controller reports a changed list and this file decides how it looks. The listener has
    // to be attached before root is activated below, or a list built at the start would stay
    // without positions and labels.
    elevator.OnListChanged.AddListener([elevatorRef] {
        if (const TowerSelectionController* open = elevatorRef.Get()) ShowRows(*open);
    });
    // The hall around the cabin turns into the floor chosen while the cover hides it.
    const engine::Ref<TowerHubController> hubRef(&hub);
    elevator.OnHallwayCovered.AddListener([hubRef] {
        if (TowerHubController* floor = hubRef.Get()) {
            // The old floor's villagers are cleared before the new floor is set up. In the other
            // order the clearing would also take those who had just been placed.
            floor->ClearAllNPCsOnScene();
            floor->StartingSetUp();
        }
    });
    root.SetActive(true);
    ElevatorController& record = cabin.AddComponent<ElevatorController>();
    record.RoomIndex = ElevatorRoomIndex;

    engine::Object& callPost = AddProp(scene, "ElevatorCall", "Elevator.Pedestal", CallAt, {0.6f, 0.3f});
    InteractionSource& use = AddInteractable(callPost, {1.4f, 1.4f});
    // The hub's window slot holds this hall's list while the hall stands.
    use.InteractionReceived.AddListener([elevatorRef] {
        GameController* game = GameController::Instance();
        if (!game || !elevatorRef) return;
        // The slot is filled on each use and before the window is asked for, so the controller
        // shown is the one belonging to this hall, even if another had been stored there earlier.
        game->towerSelectionUI = elevatorRef;
        game->ShowUITowerSelection();
    });
}

} // namespace content
