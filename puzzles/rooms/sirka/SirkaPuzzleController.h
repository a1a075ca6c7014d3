/*
 * Keeps the state of a room split into a small and a big half. Each half has its own buttons,
 * torches, colours, hints, SirkaHalf state and reset slot, and a flag named big or bigHalf picks
 * between the two sets, true meaning the members that end in Two. Door, reward and ending are
 * separate routines, each with its own slot and its own hold on the hero.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include "puzzles/rooms/sirka/PuzzleObject.h"
#include "puzzles/rooms/sirka/SirkaHalf.h"
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Collider2D;
class Object;
class Sprite;
} // namespace engine
class CollisionListener;
class Door;
class SavePuzzleController;
class SirkaButtonController;
class SirkaTorchController;

// The Sirka room: two halves of buttons and torches dealt at random on every visit, every colour on
// two torches. A pair of one colour stays lit; the small half complete opens the right door, both
// complete show the reward.
class SirkaPuzzleController final : public engine::Component {
public:
    engine::Ref<engine::Object> cameraPuzzleOne;
    engine::Ref<engine::Object> cameraPuzzleTwo;
    engine::Ref<engine::Object> cameraHighlightDoor;
    engine::Ref<CollisionListener> camOneActiveListener;
    engine::Ref<CollisionListener> camOneDectiveListener;
    engine::Ref<CollisionListener> camTwoActiveListener;
    engine::Ref<CollisionListener> camTwoDectiveListener;
    // The small half's set, down to listOfTorchesPuzzleOne; the same five members ending in Two,
    // or PuzzleTwo, serve the big half. Keep the two sets alike, since the private methods handle
    // both halves through one flag.
    std::vector<engine::Ref<SirkaButtonController>> butonsPuzzleOne;
    std::vector<engine::Ref<SirkaTorchController>> torchesPuzzleOne;
    std::vector<SirkaHalf::Colour> avalibleColors;
    std::vector<std::shared_ptr<engine::Sprite>> hintsPuzzleOne;
    std::vector<PuzzleObject> listOfTorchesPuzzleOne;
    std::vector<engine::Ref<SirkaButtonController>> butonsPuzzleTwo;
    std::vector<engine::Ref<SirkaTorchController>> torchesPuzzleTwo;
    std::vector<SirkaHalf::Colour> avalibleColorsTwo;
    std::vector<std::shared_ptr<engine::Sprite>> hintsPuzzleTwo;
    std::vector<PuzzleObject> listOfTorchesPuzzleTwo;
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;
    engine::Ref<engine::Object> cameraHighlight;
    engine::Ref<Door> doorRigth;
    bool PuzzleOneDone = false;
    bool PuzzleTwoDone = false;

    static constexpr const char* HeroKey = "sirkapuzzle";
    static constexpr const char* MountainScene = "000_Mountain";
    static constexpr float ArrivalX = 22.57f;
    static constexpr float ArrivalY = -32.35f;
    static constexpr float ResetSeconds = 0.3f;

    void TurnLigthOn(int index);
    void TurnLigthOnBig(int index);
    void EndPuzzleAndTeleport();
    void ActivateCameraOne(engine::Collider2D& other);
    void DectivateCameraOne(engine::Collider2D& other);
    void ActivateCameraTwo(engine::Collider2D& other);
    void DectivateCameraTwo(engine::Collider2D& other);

    bool ResetPending(bool bigHalf) const { return (bigHalf ? halfTwo : halfOne).ResetPending(); }
    // Gives a reference to the live state, not a copy, so a caller that keeps it sees later
    // changes. It is const, so only the controller can change a half.
    const SirkaHalf& Half(bool bigHalf) const { return bigHalf ? halfTwo : halfOne; }

protected:
    void OnStart() override;

private:
    // One half's state gathered by reference, so the same code can work on either half. Passing a
    // Side by value copies no puzzle data: changes made through it land in the controller's own
    // members, and it must not outlive the controller.
    struct Side {
        SirkaHalf& half;
        std::vector<PuzzleObject>& list;
        engine::RoutineSlot& reset;
        bool big;
    };
    Side SideOf(bool big);
    void Deal(bool big);
    void Light(bool big, int index);
    // A pointer to an element of a vector dangles once that vector grows past its capacity or is
    // refilled, so use the result at once.
    PuzzleObject* Find(std::vector<PuzzleObject>& list, int index);
    void Sync(Side side);
    void LockButton(Side side, int index);
    // Takes the flag by value; a coroutine copies such a parameter into its frame, so it is still
    // valid after a wait.
    engine::Routine ResetPair(bool big);
    engine::Routine DoorSequence();
    engine::Routine RewardSequence();
    engine::Routine EndSequence();
    void Camera(const engine::Ref<engine::Object>& camera, engine::Collider2D& other, bool shown);

    SirkaHalf halfOne;
    SirkaHalf halfTwo;
    // One slot for each half, so a reset waiting in one half does not take the place of one in the
    // other.
    engine::RoutineSlot resetOne;
    engine::RoutineSlot resetTwo;
    engine::RoutineSlot doorRoutine;
    engine::RoutineSlot rewardRoutine;
    engine::RoutineSlot endRoutine;
    // The three holds share one key but are separate objects, one for each sequence.
    HeroHold doorHold{HeroKey};
    HeroHold rewardHold{HeroKey};
    HeroHold endHold{HeroKey};
    std::vector<engine::Subscription> zones;
};
