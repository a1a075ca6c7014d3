#pragma once
#include "engine/core/Component.h"
#include "engine/core/CoreFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "puzzles/rooms/bat/BatEcho.h"

class CageItemPuzzles;
class Door;
class SavePuzzleController;
class SoundReceiver;

// The bat room: three chambers, each with a left and a right receiver. Both lit together open the
// first and the second chamber's doors under a short camera view; in the third they solve the room.
class BatPuzzleController final : public engine::Component {
public:
    static constexpr float TakeHeroSeconds = 0.5f;
    static constexpr float DoorViewSeconds = 2.0f;
    static constexpr float CameraDepth = -10.0f;

    engine::Ref<engine::Object> highlightCamera;
    engine::Ref<Door> doorFistRoom;
    engine::Ref<Door> doorSecondRoom;
    engine::Ref<SoundReceiver> leftReceiverFirstRoom;
    engine::Ref<SoundReceiver> rightReceiverFirstRoom;
    engine::Ref<SoundReceiver> leftReceiverSecondRoom;
    engine::Ref<SoundReceiver> rightReceiverSecondRoom;
    engine::Ref<SoundReceiver> leftReceiverThirdRoom;
    engine::Ref<SoundReceiver> rightReceiverThirdRoom;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;
    engine::Ref<CageItemPuzzles> cagePuzzle;
    engine::Ref<SavePuzzleController> savePuzzleController;

    void CheckFirstRoomCompleted();
    void CheckSecondRoomCompleted();
    void CheckThirdRoomCompleted();

    bool IsFirstRoomCompleted() const { return isFirstRoomCompleted.Completed(); }
    bool IsSecondRoomCompleted() const { return isSecondRoomCompleted.Completed(); }
    bool IsThirdRoomCompleted() const { return isThirdRoomCompleted.Completed(); }
    bool IsShowingDoor() const { return doorViews > 0; }

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine TakeHero();
    engine::Routine DoorSequence(engine::Ref<Door> door);
    void CheckRoom(BatEcho::Chamber& chamber, const engine::Ref<SoundReceiver>& left,
                   const engine::Ref<SoundReceiver>& right, const engine::Ref<Door>& door);
    void EndDoorView();

    engine::Ref<engine::Object> player; // the hero's object
    engine::RoutineHandle highlightRoutine;
    BatEcho::Chamber isFirstRoomCompleted;
    BatEcho::Chamber isSecondRoomCompleted;
    BatEcho::Chamber isThirdRoomCompleted;
    int doorViews = 0; // door views running; Zad walks again when the last one ends
};
