#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/save/TowerQuestSaveData.h"
#include <memory>

namespace engine {
class Object;
}
class ItemData;
class ItemsInventory;

// The mouse maze: three cheese pieces to find. The third found solves the room, and two seconds
// later the pieces in the bag become one whole cheese (or, in a room solved before, the cage comes
// down over a coin). The pieces never leave the room.
class MouseMazeController final : public engine::Component {
public:
    int RoomIndex = 0;
    engine::Ref<engine::Object> KeyOne;
    engine::Ref<engine::Object> KeyTwo;
    engine::Ref<engine::Object> KeyThree;
    TowerQuestSaveData tSaveData;
    bool MouseStatueDestroyed = false;
    std::shared_ptr<ItemData> CheesePart;
    std::shared_ptr<ItemData> CheeseComplete;
    engine::Ref<engine::Object> cagePuzzle; // carries the cage
    engine::Ref<engine::Object> coin;

    static constexpr const char* Label = "MousePuzzle";
    static constexpr float FinishDelay = 2.0f;

    void AddDiamond();
    // Starts the finish; ignored while one is under way, and once the reward is paid.
    void FinishPuzzle();
    void CheckDimons();

    bool Paid() const { return paid; }

protected:
    void OnActivate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine Finish();
    ItemsInventory* Bag() const;
    int PiecesHeld() const;
    bool GiveCheese(ItemsInventory& bag);

    engine::RoutineSlot finishing;
    bool rewardPaidBefore = false;
    bool paid = false;
};
