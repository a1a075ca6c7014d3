/*
 * Builds a hall of three floors parted by two gaps, with a jump pad before each gap. A pad passes
 * its direction to the controller as a short or a long jump; triggers over the gaps ask it to put
 * Zad back, and strips on the second and third floors move his checkpoint on. The strip on the
 * third floor also completes the puzzle, shows the item or the coin and unlocks the cage.
 */
#include "content/scenes/rooms/MovementRoomsShared.h"

// Helena's jump pads.
namespace content::movementrooms {

namespace {

constexpr engine::Vector3 HelenaEntry{-11.0f, 0.0f, 0.0f};
constexpr engine::Vector3 HelenaPlinth{15.0f, 1.2f, 0.0f};
constexpr int HelenaLeft = -14; // the map's first column

// Three floors over the dark, the first gap a short throw wide, the second a long one.
bool HelenaGap(int x) {
    // Three columns are missing in the first gap, -6 to -4, and ten in the second, 3 to 12. The
    // pads and the gap triggers are placed by hand to suit, so they have to move with these
    // numbers.
    return (x >= -6 && x <= -4) || (x >= 3 && x <= 12);
}

art::GroundMap HelenaGround() {
    // 18 - (-14) - 1 = 31, the number of columns from -13 to 17 that the loop below goes over.
    art::GroundMap map = WalledHall({static_cast<float>(HelenaLeft), -5.0f}, 18 - HelenaLeft - 1, 7, 22);
    // Blanks the gap columns in the seven rows 3 to 9. A column's index is its x less HelenaLeft,
    // so x -6 is index 8.
    for (std::size_t row = 3; row < 10; ++row)
        for (int x = HelenaLeft + 1; x < 18; ++x)
            if (HelenaGap(x)) map.rows[row][static_cast<std::size_t>(x - HelenaLeft)] = ' ';
    return map;
}

void AddJumpPad(engine::Scene& scene, HelenaPuzzleController& room, engine::Vector3 at, bool longJump) {
    engine::Object& padObject = scene.CreateObject(longJump ? "LongJumpPad" : "ShortJumpPad");
    padObject.transform.SetPosition(at);
    AddFloorLook(padObject, "JumpPad", -5);
    engine::BoxCollider2D& area = padObject.AddComponent<engine::BoxCollider2D>();
    area.size = {0.9f, 0.9f};
    area.isTrigger = true;
    JumpPlatform& pad = padObject.AddComponent<JumpPlatform>();
    pad.puzzleController = engine::Ref<HelenaPuzzleController>(&room);
    pad.direction = Enums::Direction::Right;
    const engine::Ref<HelenaPuzzleController> roomRef(&room);
    // The kind of jump is fixed when the pad is built and copied into the listener; the direction
    // comes with the event.
    pad.dirEvent.AddListener([roomRef, longJump](Enums::Direction direction) {
        if (!roomRef) return;
        if (longJump)
            roomRef->LongJump(direction);
        else
            roomRef->ShortJump(direction);
    });
}

} // namespace

void BuildHelenaPuzzleScene(engine::Scene& scene) {
    PrepareTowerRoom(scene, HelenaPuzzleScene, HelenaEntry, engine::Color(0.02f, 0.02f, 0.05f, 1.0f));
    art::BuildGround(scene, HelenaGround());
    AddRoomView(scene, {2.0f, 1.8f, 0.0f}, 9.4f);
    AddHallLight(scene, {0.74f, 0.72f, 0.9f, 1.0f});
    AddHallLamp(scene, {-13.0f, 2.4f, 0.0f});
    AddHallLamp(scene, {17.0f, 2.4f, 0.0f});

    engine::Object& room = scene.CreateObject("HelenaPuzzleRoom");
    room.SetActive(false); // the scene's references go in before the room starts
    const RoomReward reward = AddCagedReward(scene, room, HelenaPuzzleRoomIndex, "HelenaPuzzle",
                                             HelenaPuzzleRewardItemId, HelenaPlinth);
    HelenaPuzzleController& helena = room.AddComponent<HelenaPuzzleController>();
    // Up fast and gently down; he swells most at the top of the throw.
    helena.positionCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // The curve is 0 at both ends and 1 halfway, with flat tangents, so the swelling has gone
    // again by the landing.
    helena.scaleCurve = engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    // The order matters: the entry comes first, then the places of CheckPoint1 and CheckPoint2,
    // whose triggers below pass 1 and 2 and stand at the same x, -1 and 14.
    helena.playerPosToReset = {HelenaEntry, {-1.0f, 0.0f, 0.0f}, {14.0f, -1.0f, 0.0f}};
    helena.smokeEffect = SmokeTemplate;
    helena.savePuzzleController = reward.save;
    helena.item = reward.item;
    helena.coin = reward.coin;
    const engine::Ref<HelenaPuzzleController> helenaRef(&helena);

    AddJumpPad(scene, helena, {-8.0f, 0.0f, 0.0f}, false);
    AddJumpPad(scene, helena, {1.0f, -1.0f, 0.0f}, true);
    // The dark between the floors: a fall puts Zad back at his section's checkpoint.
    AddTrigger(scene, "GapShort", {-5.0f, -1.0f, 0.0f}, {2.4f, 7.0f}, [helenaRef] {
        if (helenaRef) helenaRef->ResetPlayerPos();
    });
    AddTrigger(scene, "GapLong", {7.5f, -1.0f, 0.0f}, {9.4f, 7.0f}, [helenaRef] {
        if (helenaRef) helenaRef->ResetPlayerPos();
    });
    AddTrigger(scene, "CheckPoint1", {-1.0f, -1.0f, 0.0f}, {1.0f, 7.0f}, [helenaRef] {
        if (helenaRef) helenaRef->CheckPoint(1);
    });
    // Landing on the last floor solves the room.
    const RoomReward paid = reward;
    // Held by shared pointer, so copies of the listener share one flag and the reward is paid
    // once.
    auto solved = std::make_shared<bool>(false);
    AddTrigger(scene, "CheckPoint2", {14.0f, -1.0f, 0.0f}, {1.0f, 7.0f}, [helenaRef, paid, solved] {
        if (!helenaRef) return;
        helenaRef->CheckPoint(2);
        SavePuzzleController* save = paid.save.Get();
        // The checkpoint has already moved by now, so that happens on every crossing. The rest is
        // skipped if it has run before, if there is no save, or if the save already has the puzzle
        // as completed.
        if (*solved || !save || save->CheckPuzzleStatus()) return;
        *solved = true;
        save->savePuzzleCompleted();
        helenaRef->PlayAudioPuzzleCompleted();
        // A true answer picks the coin in place of the item, for the object shown and for the log
        // line alike.
        const bool taken = save->CheckItemStatus();
        if (engine::Object* shown = taken ? paid.coin.Get() : paid.item.Get()) shown->SetActive(true);
        engine::Log::Info("Room " + std::to_string(save->RoomIndex) + ": reward shown (" +
                          (taken ? "coin" : "item") + ")");
        if (CageItemPuzzles* cage = paid.cage.Get()) cage->UnlockItem();
    });
    room.SetActive(true);
}

} // namespace content::movementrooms
