/*
 * Plays the piano room as a whole: finding keys, opening the window, hearing the melodies,
 * pressing them back and collecting the reward, plus the battle variant and the unload. The
 * PianoRoom fixture wires a room inside a TowerRig, and the tests move simulated time past its
 * waits. An opening takes 1.6 s to place keys, then a melody has a 2 s lead and 1.5 s a note; most
 * checks rest on these sums. Results are read from the rules, the bag, the log and the objects'
 * active flags.
 */
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/tween/TweenUtilities.h"
#include "items/bag/InventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "puzzles/boards/piano/DorothyPuzzleController.h"
#include "tests/tower/TowerRig.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The piano room with a keyboard of five keys, three missing key pieces and the melodies
// {1, 3}, {2}, {5} (as pressed, from 1).
struct PianoRoom {
    static constexpr int RoomIndex = 28;
    TestWorld world;
    DorothyPuzzleController* room = nullptr;
    SavePuzzleController* save = nullptr;
    std::shared_ptr<ItemData> key = std::make_shared<ItemData>();
    std::vector<engine::SpriteRenderer*> keys;
    std::vector<engine::Object*> pieces;
    engine::Object* pointer = nullptr;
    engine::Object* item = nullptr;
    int successes = 0;
    int failures = 0;
    std::vector<int> firstMelody;
    // Declared last because members are built in declaration order and the rig's callback writes
    // to the ones above. Placed earlier, its pointers would be reset by their initialisers.
    TowerRig rig;

    explicit PianoRoom(std::vector<int> firstMelodyIn = {0, 2})
        : firstMelody(std::move(firstMelodyIn)), rig(world, [&](TowerRig& r) {
              key->id = 900;
              key->name = "Piano Key";
              engine::Object& roomObject = r.CreateHidden("PianoRoom");
              save = &TowerRig::AddSaveKeeper(roomObject, RoomIndex, "PianoPuzzle");
              room = &roomObject.AddComponent<DorothyPuzzleController>();
              room->savePuzzleController = engine::Ref<SavePuzzleController>(save);
              room->keysItemData = key;
              room->keyOrderPhase1 = firstMelody;
              room->keyOrderPhase2 = {1};
              room->keyOrderPhase3 = {4};
              engine::Object& board = r.CreateObject("Piano");
              for (int k = 0; k < 5; ++k) {
                  engine::SpriteRenderer& look =
                      board.CreateChild("Key").AddComponent<engine::SpriteRenderer>();
                  keys.push_back(&look);
                  room->keysSimonSays.emplace_back(&look);
              }
              for (int p = 0; p < 3; ++p) {
                  engine::Object& piece = board.CreateChild("Piece");
                  TweenUtilities& tween = piece.AddComponent<TweenUtilities>();
                  tween.tweens.emplace_back();
                  tween.tweens.back().tweenType = TweenType::Position;
                  tween.tweens.back().useTransformValuesAsInitial = true;
                  // Each piece ends at an x equal to its index, so its final position identifies
                  // it.
                  tween.tweens.back().endValue = {static_cast<float>(p), 1.0f, 0.0f};
                  tween.tweens.back().tweenDuration = 0.5f;
                  piece.SetActive(false);
                  pieces.push_back(&piece);
                  room->keysToActivate.emplace_back(&tween);
              }
              pointer = &board.CreateChild("Pointer");
              room->pointer = engine::Ref<engine::Object>(pointer);
              board.SetActive(false);
              room->puzzle = engine::Ref<engine::Object>(&board);
              item = &r.CreateHidden("Reward");
              room->item = engine::Ref<engine::Object>(item);
              room->coin = engine::Ref<engine::Object>(&r.CreateHidden("Coin"));
              room->cagePuzzle = engine::Ref<CageItemPuzzles>(&r.CreateCage());
              // The listeners capture this, so the fixture must stay where it was built.
              room->eventWhenRandomPuzzleCompleted.AddListener([this] { ++successes; });
              room->eventWhenRandomPuzzleFailed.AddListener([this] { ++failures; });
              // Activated only now, when every reference of the room is filled.
              roomObject.SetActive(true);
          }) {
        world.StepFrames(1);
    }

    // Both calls are needed: the bag receives the item and the room counts the find. AddItem alone
    // leaves the room's count as it was.
    void FindKeys(int count) {
        for (int i = 0; i < count; ++i) {
            rig.bag->AddItem(key, 1, false, false);
            room->PickedKeyboardKey();
        }
    }
    // The bag has no entry once the last key is gone, which counts as 0.
    int KeysInBag() const {
        const ItemsInventory::Entry entry = rig.bag->GetItemByItemData(key.get());
        return entry ? entry->quantity : 0;
    }
    // Waits 0.3 s so that the answer to one press is over before the next.
    void Press(int number) {
        room->CheckIndexKeyPressed(number);
        world.StepSeconds(0.3f);
    }
    // From the opening: the placing wait, then the melody's 2 s and 1.5 s a note.
    void WaitForMelody(int notes) { world.StepSeconds(1.6f + 2.1f + 1.5f * static_cast<float>(notes)); }
};

TEST(PianoRoomTest, TwoKeysArePlacedButNothingPlaysAndTheThirdStartsThePhaseZeroMelody) {
    PianoRoom t;
    t.FindKeys(2);
    t.room->OpenPuzzle();
    t.world.StepSeconds(1.6f);
    EXPECT_TRUE(t.pieces[0]->ActiveSelf());
    EXPECT_TRUE(t.pieces[1]->ActiveSelf());
    EXPECT_FALSE(t.pieces[2]->ActiveSelf());
    EXPECT_FALSE(t.room->Rules().isPianoActivated);
    EXPECT_TRUE(t.room->canClosePuzzle);
    t.room->ClosePuzzle();
    // Piece 1 must now stand at x = 1, its end value, although the window closed around its 0.5 s
    // tween.
    t.world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(t.pieces[1]->transform.LocalPosition().x, 1.0f)
        << "a piece on its way is put in its place";
    t.FindKeys(1);
    t.room->OpenPuzzle();
    t.world.StepSeconds(1.6f);
    EXPECT_TRUE(t.room->Rules().isPianoActivated);
    EXPECT_FALSE(t.room->canClosePuzzle) << "the melody is being played";
    // Just past the 2 s lead, so the first note, which lasts 1.5 s, is still lit.
    t.world.StepSeconds(2.1f);
    EXPECT_EQ(t.keys[0]->color.g, t.room->colorHighlightKeys.g) << "the first note lights key 1";
}

TEST(PianoRoomTest, EachOpeningTakesExactlyOneKeyFromTheBagAndLeavingTakesTheRest) {
    PianoRoom t;
    t.FindKeys(3);
    // Two keys the room was never told about: the bag holds five, but only three count as found.
    t.rig.bag->AddItem(t.key, 2, false, false);
    t.room->OpenPuzzle();
    EXPECT_EQ(t.KeysInBag(), 4);
    t.world.StepSeconds(1.6f);
    // The melody of two notes takes 5 s, and closing is refused until it has ended.
    t.world.StepSeconds(6.0f);
    t.room->ClosePuzzle();
    t.world.StepSeconds(0.5f);
    t.room->OpenPuzzle();
    EXPECT_EQ(t.KeysInBag(), 3);
    t.world.runtime.Destroy(t.room->GetObject());
    t.world.StepFrames(2);
    EXPECT_EQ(t.KeysInBag(), 0);
    // One line for each key left at the unload; the two taken by the openings add none.
    EXPECT_EQ(t.world.log.Count("delete 1 key"), 3);
}

TEST(PianoRoomTest, ClosingDuringAMelodyIsRefusedAndAfterItTheHeroIsFreeAFewTenthsLater) {
    PianoRoom t;
    t.FindKeys(3);
    t.room->OpenPuzzle();
    // The placing wait is over and the melody runs until about 6.6 s, so this attempt to close
    // falls within it.
    t.world.StepSeconds(2.0f);
    t.room->ClosePuzzle();
    EXPECT_TRUE(t.room->IsOpen());
    t.world.StepSeconds(5.0f);
    EXPECT_TRUE(t.pointer->ActiveSelf()) << "the pointer shows once the melody is played";
    t.room->ClosePuzzle();
    EXPECT_FALSE(t.room->IsOpen());
    // The hero is still held 0.2 s after closing and free at 0.35 s, so the release lies between
    // the two.
    t.world.StepSeconds(0.2f);
    EXPECT_TRUE(t.rig.Holds("dorothypuzzle"));
    t.world.StepSeconds(0.15f);
    EXPECT_FALSE(t.rig.Holds("dorothypuzzle"));
}

TEST(PianoRoomTest, AWrongKeyTurnsEveryKeyRedAndReplaysTheSameMelodyFromItsFirstKey) {
    PianoRoom t;
    t.FindKeys(3);
    t.room->OpenPuzzle();
    t.WaitForMelody(2);
    t.Press(1);
    // Not sent through Press, because the red is read after 0.25 s and the helper waits longer.
    // The melody wants key 3 here.
    t.room->CheckIndexKeyPressed(2);
    t.world.StepSeconds(0.25f);
    for (const engine::SpriteRenderer* key : t.keys)
        EXPECT_EQ(key->color.g, 0.0f) << "red";
    t.world.StepSeconds(2.0f);
    EXPECT_EQ(t.room->Rules().phase, 0);
    EXPECT_EQ(t.room->Rules().level, 0);
    // The replay begins with its own 2 s lead, so the first note is lit only after this step.
    t.world.StepSeconds(2.1f);
    EXPECT_EQ(t.keys[0]->color.g, t.room->colorHighlightKeys.g) << "the same melody, from its first key";
}

TEST(PianoRoomTest, TheThirdPhasePaysOnceAndThePianoRefusesToOpenAgain) {
    PianoRoom t;
    t.FindKeys(3);
    t.room->OpenPuzzle();
    t.WaitForMelody(2);
    t.Press(1);
    t.Press(3);
    // The break between phases, the melody's lead and its single note: 5.9 s before the next press
    // counts.
    t.world.StepSeconds(2.3f + 2.1f + 1.5f);
    t.Press(2);
    t.world.StepSeconds(2.3f + 2.1f + 1.5f);
    t.Press(5);
    t.world.StepSeconds(1.5f);
    EXPECT_EQ(t.world.log.Count("Primera fase completada"), 1);
    EXPECT_EQ(t.world.log.Count("Segunda fase completada"), 1);
    EXPECT_EQ(t.world.log.Count("Tercera fase completada"), 1);
    EXPECT_EQ(t.rig.Played("LV_Fanfarria_8"), 1);
    EXPECT_TRUE(t.save->CheckPuzzleStatus());
    EXPECT_TRUE(t.item->ActiveSelf());
    EXPECT_FALSE(t.room->IsOpen());
    // Lets the closing finish, so the refusal below comes from the solved state and not from a
    // window still shutting.
    t.world.StepSeconds(0.5f);
    t.room->OpenPuzzle();
    EXPECT_FALSE(t.room->IsOpen());
}

TEST(PianoRoomTest, APianoWithARecordOfItsOwnLeavesTheFloorItWasEnteredOnWhenItPays) {
    PianoRoom t;
    t.save->skipAssignIndexOnStart = true; // the piano of a hall whose floor is another room's
    // Differs from the fixture's RoomIndex of 28, so a payout that wrote the room's own index
    // would be noticed.
    t.rig.hub->RoomSaveIndex = 19;
    t.FindKeys(3);
    t.room->OpenPuzzle();
    t.WaitForMelody(2);
    t.Press(1);
    t.Press(3);
    t.world.StepSeconds(2.3f + 2.1f + 1.5f);
    t.Press(2);
    t.world.StepSeconds(2.3f + 2.1f + 1.5f);
    t.Press(5);
    t.world.StepSeconds(1.5f);
    ASSERT_TRUE(t.item->ActiveSelf()) << "the reward is shown after its flag was read";
    EXPECT_EQ(t.rig.hub->RoomSaveIndex, 19);
}

TEST(PianoRoomTest, InTheBattleOneWrongKeyClosesTheWindowAndRaisesOnlyTheFailure) {
    PianoRoom t;
    // No keys were found beforehand; the battle opens without them.
    t.room->OpenRandomPhase();
    const int phase = t.room->Rules().phase;
    // Nothing listens for the close action, so the player cannot leave the attempt that way.
    EXPECT_EQ(t.rig.input->ActionClosePuzzle.ListenerCount(), 0);
    // Covers the longest melody, whose two notes end 5 s after the start.
    t.world.StepSeconds(6.0f);
    // The first keys are 1, 2 and 5 for phases 0, 1 and 2: key 2 is wrong for the first and last,
    // key 1 for the middle one.
    const int wrong = phase == 1 ? 1 : 2; // never the drawn melody's first key
    t.room->CheckIndexKeyPressedRandomPuzzle(wrong);
    EXPECT_FALSE(t.room->IsOpen());
    EXPECT_EQ(t.failures, 1);
    EXPECT_EQ(t.successes, 0);
}

TEST(PianoRoomTest, InTheBattleACompletedMelodyClosesTheWindowAndRaisesOnlyTheSuccess) {
    PianoRoom t;
    t.room->OpenRandomPhase();
    const int phase = t.room->Rules().phase;
    t.world.StepSeconds(6.0f);
    // The melody holds indices from 0, while presses count from 1.
    for (int k : t.room->Rules().Melody(phase))
        t.room->CheckIndexKeyPressedRandomPuzzle(k + 1);
    EXPECT_FALSE(t.room->IsOpen());
    EXPECT_EQ(t.successes, 1);
    EXPECT_EQ(t.failures, 0);
    EXPECT_FALSE(t.save->CheckPuzzleStatus()) << "the battle writes no record";
}

TEST(PianoRoomTest, ASolvedRoomWhoseRewardWasNotTakenHidesTheMissingKeys) {
    // Builds its own rig instead of a PianoRoom, because the saved record has to be in place
    // before the room is activated.
    TestWorld world;
    std::vector<TowerQuestSaveData> records = {
        TowerRig::Record(PianoRoom::RoomIndex, "PianoPuzzle", 1, 0, 0)};
    engine::Object* missing = nullptr;
    engine::Object* item = nullptr;
    TowerRig rig(world, [&](TowerRig& r) {
        // Must come before the activation below, so the room finds its record when it starts.
        r.Records() = records;
        engine::Object& roomObject = r.CreateHidden("PianoRoom");
        SavePuzzleController& save = roomObject.AddComponent<SavePuzzleController>();
        save.RoomIndex = PianoRoom::RoomIndex;
        save.questName = "PianoPuzzle";
        DorothyPuzzleController& room = roomObject.AddComponent<DorothyPuzzleController>();
        room.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
        missing = &r.CreateObject("MissingKey");
        room.missingKeys.emplace_back(missing);
        item = &r.CreateHidden("Reward");
        room.item = engine::Ref<engine::Object>(item);
        room.cagePuzzle = engine::Ref<CageItemPuzzles>(&r.CreateCage());
        roomObject.SetActive(true);
    });
    world.StepFrames(2);
    EXPECT_FALSE(missing->ActiveSelf());
    EXPECT_TRUE(item->ActiveSelf());
}

} // namespace

namespace {

// A melody naming a key the keyboard does not have: the note is skipped with an error, and the
// melody and the presses go on.
TEST(PianoRoomTest, AMelodyKeyTheKeyboardLacksIsSkippedWithAnError) {
    // The keyboard has indices 0 to 4, so 9 names no key while 0 does.
    PianoRoom t({9, 0});
    t.FindKeys(3);
    t.room->OpenPuzzle();
    // Long enough for the placing wait, the lead and two notes at full length.
    t.world.StepSeconds(1.6f + 2.1f + 3.1f);
    EXPECT_GE(t.world.log.Count("the keyboard has no key 9"), 1);
    EXPECT_TRUE(t.room->canClosePuzzle) << "the melody was played to its end";
    // Press 10 is index 9, which is what the melody asks for, so the level moves to 1 although no
    // such key can light.
    t.room->CheckIndexKeyPressed(10);
    t.world.StepSeconds(0.3f);
    EXPECT_EQ(t.room->Rules().level, 1) << "the press of that key is still compared";
}

// The bag holds keys of an item the piano's own key data does not stand for (a copy with the same
// id): whatever the bag does with them, the unload must end.
TEST(PianoRoomTest, KeysTheBagCannotGiveUpDoNotHoldUpTheUnload) {
    PianoRoom t;
    // A separate object with the same id and name, so a lookup by id and one by pointer can
    // disagree about it.
    auto copy = std::make_shared<ItemData>();
    copy->id = t.key->id;
    copy->name = t.key->name;
    t.rig.bag->AddItem(copy, 3, false, false);
    t.world.runtime.Destroy(t.room->GetObject());
    t.world.StepFrames(2);
    // An upper bound, since the bag may or may not give up the copies: three keys allow at most
    // three removals, and the unload must not keep trying.
    EXPECT_LE(t.world.log.Count("delete 1 key"), 3);
}

} // namespace
