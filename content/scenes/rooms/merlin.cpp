/*
 * Builds a room of four phases in which a pair, the hero and his double, pass from gate to gate
 * until the reward. The pieces carry their own wiring instead of callbacks: a toggle switch holds
 * the list of bars it moves, and a gate holds the controller and the number of the phase it leads
 * to. Phases 0 to 2 each have one gate, and phase 3 has the reward in its place. The controller
 * receives the phases and the start places as lists in phase order.
 */
#include "content/kit/MirrorRooms.h"

// Merlin's room.
namespace content::mirrorrooms {

namespace {

// A wall that a switch slides out of the hall, away from the pair, and back.
TweenUtilities& AddSlidingBar(engine::Object& phase, const std::string& name, engine::Vector3 shut,
                              engine::Vector3 open, int posts) {
    // The bar is built at shut, and the slide's initialValue is that same point, so it starts
    // without a jump. This function just records the slide; the returned component goes into a
    // switch's walls, which is how the switch finds it.
    engine::Object& bar = AddBar(phase, name, shut, posts);
    TweenUtilities& tweens = bar.AddComponent<TweenUtilities>();
    TweenSettings slide;
    slide.tweenType = TweenType::Position;
    slide.initialValue = shut;
    slide.endValue = open;
    slide.tweenDuration = 0.5f;
    tweens.tweens.push_back(std::move(slide));
    return tweens;
}

// Returns the switch with no walls attached, so the caller must fill them in. The idle sprite is
// the art the plate is built with, so it looks the same before its first use as when it is
// switched back.
SwitchMerlinPuzzle& AddToggleSwitch(engine::Object& phase, const std::string& name, engine::Vector3 at) {
    engine::Object& plate = FloorPiece(phase, name, "Blocks.Plate.Up", at, 6);
    engine::BoxCollider2D& area = plate.AddComponent<engine::BoxCollider2D>();
    area.size = {1.0f, 1.0f};
    area.isTrigger = true;
    SwitchMerlinPuzzle& toggle = plate.AddComponent<SwitchMerlinPuzzle>();
    toggle.renderer = engine::Ref<engine::SpriteRenderer>(plate.GetComponent<engine::SpriteRenderer>());
    toggle.spriteIdle = art::Art("Blocks.Plate.Up");
    toggle.spriteActivated = art::Art("Blocks.Plate.Down");
    return toggle;
}

// The number in next is a position in the room's phases list: Gate0 stands in phase 0 and carries
// 1, which is phase1. Reordering that list means renumbering the gates.
void AddPhaseGate(engine::Object& phase, const std::string& name, engine::Vector3 at,
                  MerlinPuzzleController& room, int next) {
    engine::Object& gate = FloorPiece(phase, name, "Hub.ReturnPad", at, 6);
    engine::BoxCollider2D& area = gate.AddComponent<engine::BoxCollider2D>();
    area.size = {1.4f, 1.4f};
    area.isTrigger = true;
    TriggerColliderGate& trigger = gate.AddComponent<TriggerColliderGate>();
    trigger.puzzleController = engine::Ref<MerlinPuzzleController>(&room);
    trigger.phase = next;
}

} // namespace

void BuildMerlinPuzzleScene(engine::Scene& scene) {
    PrepareMirrorRoom(scene, MerlinPuzzleScene, engine::Color(0.03f, 0.04f, 0.07f, 1.0f),
                      engine::Color(0.55f, 0.6f, 0.74f, 1.0f));
    art::BuildGround(scene, MirrorHall(53));
    AddNorthDoorway(scene, "DoorToCatLaserRoom", DoorwayAt, MerlinToCatLaserGate, CatLaserToMerlinGate);

    engine::Object& roomObject = scene.CreateObject("MerlinPuzzleRoom");
    // Kept inactive until the end, so the controller doesn't start while its references and lists
    // are still empty.
    roomObject.SetActive(false);
    SavePuzzleController& save = AddRoomRecord(roomObject, MerlinPuzzleRoomIndex, "MerlinPuzzle");
    save.skipAssignIndexOnStart = true; // an annex: the cat statue's floor stays the current one
    MerlinPuzzleController& room = roomObject.AddComponent<MerlinPuzzleController>();
    room.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    DarkZad& twin = AddDarkZad(scene, DarkStart);
    room.darkZad = engine::Ref<engine::Object>(&twin.GetObject());
    room.raycastZad = engine::Ref<engine::Object>(&AddHeroProbe(scene));
    const engine::Vector3 rewardStart{0.0f, -3.0f, 0.0f};
    // One start per phase, by index. In phase 3 the hero starts at (0, -3) and the double's entry
    // is the mirrored point (0, 3). That entry is filled although the phase has no double, which
    // keeps both lists as long as phases.
    room.zadStartPos = {ZadStart, ZadStart, ZadStart, rewardStart};
    room.darkZadStartPos = {DarkStart, DarkStart, DarkStart, -rewardStart};

    // Phase 0: the switch by the door slides both bars away, one across each of the pair's ways.
    engine::Object& phase0 = AddGroup(scene, "MerlinPhase0", false);
    SwitchMerlinPuzzle& firstSwitch = AddToggleSwitch(phase0, "Switch0", {-4.0f, 2.8f, 0.0f});
    // One switch drives both bars, so the two ways open together. Each slides 8 units along y, the
    // west bar from -1 to -9 and the east bar from 1 to 9.
    firstSwitch.walls = {engine::Ref<TweenUtilities>(&AddSlidingBar(phase0, "Bar0West", {-5.0f, -1.0f, 0.0f},
                                                                    {-5.0f, -9.0f, 0.0f}, 5)),
                         engine::Ref<TweenUtilities>(
                             &AddSlidingBar(phase0, "Bar0East", {5.0f, 1.0f, 0.0f}, {5.0f, 9.0f, 0.0f}, 5))};
    AddPhaseGate(phase0, "Gate0", {-4.0f, -4.0f, 0.0f}, room, 1);

    // Phase 1: straight across, with a post in the double's way.
    engine::Object& phase1 = AddGroup(scene, "MerlinPhase1", false);
    AddBar(phase1, "Post1", {-3.0f, -2.8f, 0.0f}, 1);
    AddPhaseGate(phase1, "Gate1", {5.0f, 2.0f, 0.0f}, room, 2);

    // Phase 2: a switch out of the way slides the bar before the gate.
    engine::Object& phase2 = AddGroup(scene, "MerlinPhase2", false);
    SwitchMerlinPuzzle& secondSwitch = AddToggleSwitch(phase2, "Switch2", {-5.0f, 1.8f, 0.0f});
    // This bar travels 9 units, from y 0 to -9, in the same duration of 0.5 as the 8-unit bars of
    // phase 0, so it moves slightly faster.
    secondSwitch.walls = {engine::Ref<TweenUtilities>(
        &AddSlidingBar(phase2, "Bar2", {-6.0f, 0.0f, 0.0f}, {-6.0f, -9.0f, 0.0f}, 3))};
    // Carries 3, the last index in phases, so this gate leads to the reward.
    AddPhaseGate(phase2, "Gate2", {-6.0f, -4.0f, 0.0f}, room, 3);

    // Phase 3: the reward, and no double.
    engine::Object& phase3 = AddGroup(scene, "MerlinPhase3", false);
    const OpenReward reward =
        AddOpenReward(phase3, RewardAt, MerlinPuzzleRewardItemId, engine::Ref<SavePuzzleController>(&save));
    reward.item.SetActive(true); // shown with its phase
    room.item = engine::Ref<engine::Object>(&reward.item);
    room.coin = engine::Ref<engine::Object>(&reward.coin);
    // The order here gives the gates' numbers and the start lists their meaning, so all of them
    // must change together.
    room.phases = {engine::Ref<engine::Object>(&phase0), engine::Ref<engine::Object>(&phase1),
                   engine::Ref<engine::Object>(&phase2), engine::Ref<engine::Object>(&phase3)};
    room.imageFog = {engine::Ref<engine::ui::Image>(&AddFog(scene, "MerlinFog"))};

    // The double is activated before the room, so the controller finds it active when it starts.
    twin.GetObject().SetActive(true);
    roomObject.SetActive(true);
}

} // namespace content::mirrorrooms
