/*
 * Follows the tower climb through the hub, its rooms and the elevator. Most tests write records
 * into the current save, enter the hub at a floor and then act on the controllers found there,
 * reading the result from the scene, the hero's bag and the save. Entering a scene replaces its
 * objects, so portals, gates and the hub's controller are looked up again after each change of
 * scene. Waits are long enough for windows, fades and rides to finish before the outcome is
 * checked.
 */
#include "content/art/ArtLibrary.h"
#include "content/art/InterfaceArt.h"
#include "content/kit/TowerWays.h"
#include "content/names/TowerRooms.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Key.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/util/ShakeController.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "items/catalogue/ItemDataSaveController.h"
#include "tests/content/TowerHubRoadTest.h"
#include "tower/elevator/TowerSelectionController.h"
#include "tower/elevator/TowerSelectionElement.h"
#include "tower/floors/TowerData.h"
#include "tower/floors/TowerQuestRecords.h"
#include "tower/hub/CheckIfTowerFloorCompleted.h"
#include "tower/hub/PedestalTicketController.h"
#include "tower/hub/PuzzleCounter.h"
#include "tower/hub/TicketPuzzleWindowController.h"
#include "tower/hub/TowerHubController.h"
#include "world/gates/Gate.h"
#include "world/gates/GateData.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

// The pieces of the climb as the pack places them: the hub's story portals, the ticket's road from
// the rooms' counters to the pedestal's window, and the elevator's list and ride.
class TowerClimbPiecesTest : public TowerHubRoadTest {
protected:
    // Returns the first portal whose room index matches, or null when the hub holds none for that
    // room.
    CheckIfTowerFloorCompleted* StoryPortal(int room) {
        for (CheckIfTowerFloorCompleted* portal :
             world.runtime.FindObjectsOfType<CheckIfTowerFloorCompleted>())
            if (portal->RoomIndex == room) return portal;
        return nullptr;
    }

    engine::InputInjector inject{world.runtime};
};

// The hub's story portals stay hidden until the story opens them; then each shows, tinted by its room.
TEST_F(TowerClimbPiecesTest, TheHubsStoryPortalsShowOnceOpenedTintedByTheirRooms) {
    ASSERT_NE(EnterHub(14), nullptr);
    CheckIfTowerFloorCompleted* shut = StoryPortal(content::LeverPuzzleRoomIndex);
    ASSERT_NE(shut, nullptr) << "the hall holds the lever room's story portal";
    ASSERT_FALSE(shut->objToDisable.empty());
    EXPECT_FALSE(shut->objToDisable.front()->ActiveSelf());

    SaveData::current().activatePortals = 1;
    Record(content::LeverPuzzleRoomIndex, 1, 1, 1);
    // The hub is entered again so that its portals start from the changed save; the pointer from
    // the first visit is not used after this.
    ASSERT_NE(EnterHub(14), nullptr);
    CheckIfTowerFloorCompleted* lever = StoryPortal(content::LeverPuzzleRoomIndex);
    CheckIfTowerFloorCompleted* boat = StoryPortal(content::BoatPuzzleRoomIndex);
    ASSERT_NE(lever, nullptr);
    ASSERT_NE(boat, nullptr);
    EXPECT_TRUE(lever->objToDisable.front()->ActiveSelf());
    EXPECT_TRUE(boat->objToDisable.front()->ActiveSelf());
    // With one shared material, the tint set last would show on both portals and the colour checks
    // below would mean nothing.
    ASSERT_NE(lever->portalMat, boat->portalMat) << "each portal has its own tint";
    const engine::Color done = lever->portalMat->GetColor("_Color");
    const engine::Color open = boat->portalMat->GetColor("_Color");
    // The lever room has a record and the boat room has none, so one takes the completed colour
    // and the other the normal one. The blue channel alone tells them apart.
    EXPECT_EQ(done.b, lever->completedColor.b);
    EXPECT_EQ(open.b, boat->normalColor.b);

    // Through it, the hero dissolves and arrives in the lever room.
    lever->GoToPuzzle();
    world.StepSeconds(7.0f);
    // The hub's controller being gone shows that the hall was really left; the log then names the
    // scene that was loaded.
    EXPECT_EQ(world.runtime.FindObjectOfType<TowerHubController>(), nullptr);
    EXPECT_GE(world.log.Count("Loaded scene " + std::string(content::LeverPuzzleScene)), 1);
}

// Every floor's room counts the time spent in it, so a player stuck there is offered the ticket.
TEST_F(TowerClimbPiecesTest, EveryFloorsRoomHoldsAChallengeCounter) {
    hub->currentSaveFileIndex = 1;
    const auto tower = engine::Resources::Load<TowerData>("Tower/TowerData");
    ASSERT_NE(tower, nullptr);
    for (const TowerData::RoomData& floor : tower->Rooms) {
        // A floor entry without a scene has no room to enter.
        if (floor.SceneName.empty()) continue;
        SCOPED_TRACE(floor.SceneName);
        // Set before the scene is entered, since the counter is expected to carry this index as
        // its room id.
        hub->RoomSaveIndex = floor.SaveIndex;
        EnterScene(floor.SceneName.c_str(), 0.3f);
        const auto counters = world.runtime.FindObjectsOfType<PuzzleCounter>();
        ASSERT_EQ(counters.size(), 1u);
        EXPECT_TRUE(counters.front()->hasTimer);
        EXPECT_EQ(counters.front()->roomId, floor.SaveIndex);
        const auto& counted = SaveData::current().PuzzleCounterRewardSavedData;
        // The save is kept from room to room, so the records pile up and this one is searched for
        // by its id.
        EXPECT_TRUE(std::any_of(counted.begin(), counted.end(), [&](const auto& record) {
            return record.ID == floor.SaveIndex;
        })) << "the room's counter record is made as it starts";
    }
}

// The ticket pedestal asks first: the window opens and nothing is spent until its yes.
TEST_F(TowerClimbPiecesTest, ThePedestalSpendsTheTicketOnlyThroughItsWindowsYes) {
    ASSERT_NE(hub->ticketPuzzleWindowController.Get(), nullptr) << "the hub carries the ticket's window";
    ASSERT_NE(hub->coronyaConfirmationWindow.Get(), nullptr) << "and the fairy's";
    SaveData::current().isTicketOnBag = 1;
    TowerHubController* tower = EnterHub(17);
    ASSERT_NE(tower, nullptr);
    PedestalTicketController* pedestal = tower->pedestalTicket.Get();
    ASSERT_NE(pedestal, nullptr);
    TicketPuzzleWindowController* window = hub->ticketPuzzleWindowController.Get();

    // The first round ends in a no. The window is open at this point, yet the floor must not count
    // as done.
    pedestal->FishishPuzzle();
    world.StepSeconds(0.5f);
    ASSERT_TRUE(window->confirmationWindow->isItOpen);
    EXPECT_FALSE(TowerQuestRecords::IsDone(SaveData::current().Dungeonquest, 17));
    window->cancelButton->onClick.Invoke();
    world.StepSeconds(0.5f);
    EXPECT_FALSE(window->confirmationWindow->isItOpen);
    EXPECT_EQ(SaveData::current().isTicketOnBag, 1) << "no changes its mind";
    EXPECT_TRUE(hero->currentPlayerActionsCalls.empty()) << "and gives the hero back";

    // The same pedestal is used again, so a refusal must leave it ready to ask once more.
    pedestal->FishishPuzzle();
    world.StepSeconds(0.5f);
    window->confirmationButton->onClick.Invoke();
    world.StepSeconds(5.0f);
    EXPECT_FALSE(window->confirmationWindow->isItOpen);
    EXPECT_EQ(SaveData::current().isTicketOnBag, 0);
    EXPECT_TRUE(TowerQuestRecords::IsDone(SaveData::current().Dungeonquest, 17));
    // The yes has to change four things together: the ticket is gone, the floor is done, its item
    // is marked as taken, and that item is in the hero's bag.
    EXPECT_TRUE(TowerQuestRecords::IsItemTaken(SaveData::current().Dungeonquest, 17));
    const TowerData::RoomData* floor = tower->TowerStrcuture->FindBySaveIndex(17);
    ASSERT_NE(floor, nullptr);
    EXPECT_TRUE(hero->inventory->ContainsItemData(floor->CompletionItem.get()));
    EXPECT_TRUE(hero->currentPlayerActionsCalls.empty());
}

// The elevator lists every entry with its villager, glowing once the floor is finished, and rides
// with its gears turning and the hall's view shaking.
TEST_F(TowerClimbPiecesTest, TheElevatorListsTheVillagersAndRidesWithGearsAndShake) {
    // Floor 16 differs from the other two only in the second value after its index, and it is the
    // one expected not to glow. Floor 45 gets no record at all.
    Record(14, 1, 1, 1);
    Record(15, 1, 1, 1);
    Record(16, 1, 0, 1);
    TowerHubController* tower = EnterHub(15);
    ASSERT_NE(tower, nullptr);
    TowerSelectionController* elevator = world.runtime.FindObjectOfType<TowerSelectionController>();
    ASSERT_NE(elevator, nullptr);
    elevator->setWindow(true);
    world.StepFrames(2);
    const int floors = static_cast<int>(tower->TowerStrcuture->Rooms.size());
    // The list holds two entries more than there are floors; the checks further down find them at
    // its front and back, both with index 69.
    ASSERT_EQ(static_cast<int>(elevator->CreatedButtons.size()), floors + 2);
    // Returns the first match and skips empty references; index 69 occurs twice, so those two are
    // reached by position instead.
    auto entryOf = [&](int index) -> TowerSelectionElement* {
        for (const auto& made : elevator->CreatedButtons)
            if (made && made->index == index) return made.Get();
        return nullptr;
    };
    for (const auto& [index, glowing] : {std::pair{14, true}, {15, true}, {16, false}, {45, false}}) {
        SCOPED_TRACE(index);
        TowerSelectionElement* entry = entryOf(index);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->IsGlowing(), glowing);
        // Exactly one of the two faces shows: the normal one is active just when the entry does
        // not glow.
        EXPECT_EQ(entry->normalNPCObject->ActiveSelf(), !glowing);
        const TowerData::RoomData* floor = tower->TowerStrcuture->FindBySaveIndex(index);
        ASSERT_NE(floor->Gloow_Face, nullptr);
        // Both images carry their floor's sprites whatever the entry's state, so a change of state
        // only has to switch which one is seen.
        EXPECT_EQ(entry->glowNPCImage->sprite, floor->Gloow_Face);
        EXPECT_EQ(entry->normalNPCImage->sprite, floor->Normal_Face);
        EXPECT_NE(floor->Normal_Face, floor->Gloow_Face);
        // The hub was entered at floor 15, so the marker belongs to that entry and no other.
        EXPECT_EQ(entry->zadIndicador->ActiveSelf(), index == 15) << "the hero's marker on his floor";
    }
    EXPECT_EQ(elevator->CreatedButtons.front()->index, 69);
    EXPECT_EQ(elevator->CreatedButtons.back()->index, 69);
    EXPECT_TRUE(elevator->CreatedButtons.front()->clouds->ActiveSelf())
        << "the pictures room before its chapter";

    ASSERT_TRUE(elevator->GrearOne);
    ASSERT_TRUE(elevator->cameraShake);
    // Taken before the ride starts, as the rest position that the turning gear is compared with.
    const engine::Quaternion before = elevator->GrearOne->GetObject().transform.LocalRotation();
    entryOf(14)->SelectFloor();
    // The ride is looked at twice: 2.5 seconds in, while it is still running, and again at 6.5
    // seconds, when it must be over.
    world.StepSeconds(2.5f);
    EXPECT_GT(elevator->cameraShake->shakeDuration, 0.0f) << "the hall shakes while the gears turn";
    const engine::Quaternion turning = elevator->GrearOne->GetObject().transform.LocalRotation();
    // A turn about the z axis changes only z and w of the quaternion, so a difference in either
    // one proves that the gear moved.
    EXPECT_FALSE(turning.z == before.z && turning.w == before.w) << "the gears turn";
    world.StepSeconds(4.0f);
    EXPECT_EQ(hub->RoomSaveIndex, 14);
    EXPECT_EQ(tower->HubIndex, 14);
    EXPECT_FALSE(elevator->IsRiding());
    // The shake must have stopped entirely, not merely have grown weaker.
    EXPECT_EQ(elevator->cameraShake->shakeDuration, 0.0f);
}

} // namespace

namespace {

// The proving hall is walked into from the hub's north doorway and left by its pad, the hub showing
// the floor it was entered from.
TEST_F(TowerClimbPiecesTest, TheBlocksHallIsReachedFromTheHubsDoorwayAndLeftToTheSameFloor) {
    ASSERT_NE(EnterHub(17), nullptr);
    engine::Object* doorway = nullptr;
    // The doorway is found by its gate's id, and gates without data are passed over.
    for (Gate* gate : world.runtime.FindObjectsOfType<Gate>())
        if (gate->gateData && gate->gateData->gateId == content::HubToBlocksHallGate)
            doorway = &gate->GetObject();
    ASSERT_NE(doorway, nullptr) << "the hub has a doorway to the hall";
    // Sets the hero 1.4 units below the doorway, so that the short press of W turns him towards it
    // before he interacts.
    hero->GetObject().transform.SetPosition(doorway->transform.Position() +
                                            engine::Vector3{0.0f, -1.4f, 0.0f});
    world.StepFrames(2);
    inject.PressKey(engine::Key::W); // facing the doorway
    world.StepSeconds(0.15f);
    inject.ReleaseKey(engine::Key::W);
    // Lets the released key register, so walking and interacting do not overlap.
    world.StepFrames(2);
    inject.PressKey(engine::Key::Space);
    world.StepFrames(2);
    inject.ReleaseKey(engine::Key::Space);
    world.StepSeconds(3.0f);
    ASSERT_GE(world.log.Count("Loaded scene " + std::string(content::BlocksHallScene)), 1);
    EXPECT_EQ(hub->RoomSaveIndex, 17) << "the hall leaves the floor as it was";

    // The way back is activated directly, since the walk up to a gate was already played on the
    // way in.
    for (Gate* gate : world.runtime.FindObjectsOfType<Gate>())
        if (gate->gateData && gate->gateData->gateId == content::BlocksHallToHubGate) gate->ActivateGate();
    world.StepSeconds(3.0f);
    TowerHubController* tower = world.runtime.FindObjectOfType<TowerHubController>();
    ASSERT_NE(tower, nullptr);
    // The hub is a new object after the return, so its index shows that floor 17 was carried
    // through the hall.
    EXPECT_EQ(tower->HubIndex, 17);
}

} // namespace

namespace {

// The statue's item leaves the save's bag with the bag: a resume does not hand it back.
TEST_F(TowerClimbPiecesTest, TheStatuesItemLeavesTheSavedBagToo) {
    Record(17, 1, 0, 1);
    TowerHubController* tower = EnterHub(17);
    ASSERT_NE(tower, nullptr);
    const TowerData::RoomData* floor = tower->TowerStrcuture->FindBySaveIndex(17);
    ASSERT_NE(floor, nullptr);
    // Two are added so that using one leaves a count of 1; with a single item, spending one and
    // losing the whole stack would look the same.
    ASSERT_TRUE(hero->inventory->AddItem(floor->CompletionItem, 2, false, false));
    // The item has to be selected before the use event is raised, because the event itself carries
    // no item.
    hero->currentSelectedItem = hero->inventory->GetItemByItemData(floor->CompletionItem.get());
    auto saved = [&] {
        // Saved records number items one lower than the catalogue: an item with id 5 is stored as
        // 4. An item without a record counts as zero.
        for (const InventorySaveData& record : SaveData::current().Inventoryitems)
            if (record.IDItem == floor->CompletionItem->id - 1) return record.quantity;
        return 0;
    };
    ASSERT_EQ(saved(), 2);
    // The use event is raised between entering and leaving the statue's base, so it is received
    // while the hero counts as standing there.
    tower->CheckIfPlayerEnterItemBase();
    hub->eventOnUseItem.Invoke();
    tower->CheckIfPlayerExitItemBase();
    world.StepSeconds(0.5f);
    EXPECT_TRUE(TowerQuestRecords::IsStatueShown(SaveData::current().Dungeonquest, 17));
    // The bag and the save are checked separately, since either could drop to 1 while the other
    // stayed at 2.
    EXPECT_EQ(hero->inventory->GetItemByItemData(floor->CompletionItem.get())->Quantity(), 1);
    EXPECT_EQ(saved(), 1);
}

} // namespace
