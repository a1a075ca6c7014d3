/*
 * Declares the room component, whose public references name the scene pieces to show or hide and
 * whose private part holds the running state. The floor value decides whether colour changes still
 * apply, statueStarted guards the solving sequence, and the hold spans the reward view.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include "puzzles/rooms/crow/CrowFloor.h"
#include "puzzles/rooms/shared/OwnRoomRecord.h"
#include <string_view>
#include <vector>

namespace engine {
class Object;
}
class CageItemPuzzles;
class CrowTorchController;

// The crow statue's room: colour triggers flip the floor between red and green, swapping the
// barriers that go with each; once every torch burns the floor settles into its finished look and
// the caged reward comes down. Keeps its own floor record.
class CrowPuzzleController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "crowpuzzlecontroller";
    static constexpr const char* Label = "CrowPuzzle";
    static constexpr const char* ReleaseItemMessage = "ReleaseItem";
    // Seconds between a trigger and the repaint; InitialColiders vanish at once, before this wait.
    static constexpr float ChangeDelay = 0.15f;

    int RoomIndex = 0;
    engine::Ref<engine::Object> collorChangeController;
    engine::Ref<engine::Object> RedTiles;
    engine::Ref<engine::Object> RedClosedEyes;
    engine::Ref<engine::Object> RedOpenEyes;
    engine::Ref<engine::Object> GreenTiles;
    engine::Ref<engine::Object> completeTiles;
    engine::Ref<engine::Object> GreenClosedEyes;
    engine::Ref<engine::Object> GreenOpenEyes;
    engine::Ref<engine::Object> InitialColiders;
    engine::Ref<engine::Object> cornerNormal;
    engine::Ref<engine::Object> cornerRed;
    engine::Ref<engine::Object> cornerGreen;
    engine::Ref<engine::Object> RedColiders;
    engine::Ref<engine::Object> GreenColiders;
    // Each entry must be set and lit for the room to count as solved.
    std::vector<engine::Ref<CrowTorchController>> roomTorches;
    engine::Ref<engine::Object> cameraItem;
    engine::Ref<engine::Object> KeyItem;
    engine::Ref<engine::Object> coin;
    engine::Ref<CageItemPuzzles> cagePuzzle;
    // Filled in only when starting the record appended an entry.
    TowerQuestSaveData tSaveData;
    // Read from the record in OnStart; decides whether ReleasingItem shows KeyItem.
    bool ItemPicket = false;
    bool CrowStatueDestroyed = false;

    void ChangeColor(CrowFloor::Colour colour);
    void CheckTorches();
    void saveItemColected();
    void ReleaseItem();

    // Read-only, so the floor's state changes only through this component's own routines and
    // OnStart.
    const CrowFloor& Floor() const { return floor; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine ChangingColor(CrowFloor::Colour colour);
    engine::Routine BreackStatue();
    engine::Routine ReleasingItem();
    void ShowFinished() const;

    CrowFloor floor;
    HeroHold hold{HeroKey};
    bool statueStarted = false;
    // Colour changes have no slot, since several may run at once.
    engine::RoutineSlot statue;
    engine::RoutineSlot itemView;
};
