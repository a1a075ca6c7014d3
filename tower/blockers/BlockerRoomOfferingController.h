#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include "tower/blockers/OfferingRoomRules.h"
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}
class BlockerRoomData;
class BlockerRoomOfferingStatue;
class Door;
class ItemData;
class LineRendererDrawer;
class TowerData;

// A blocker room's offering statues: placed and given their items from the room's data, restored from
// the room's record statue by statue; once every statue has its item the lines light up and the
// camera shows the room's door opening. The first room takes either of two fish where both are set,
// and the fish given is kept in the room's record.
class BlockerRoomOfferingController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "blockerroomoferferingcontroller";
    static constexpr float LineFillPause = 0.1f;
    static constexpr float DoorCameraPause = 1.0f;
    static constexpr float DoorShownSeconds = 1.5f;

    std::shared_ptr<TowerData> towerData;
    std::shared_ptr<::BlockerRoomData> blockerRoomData;
    std::array<engine::Ref<BlockerRoomOfferingStatue>, 3> statues;
    std::array<engine::Ref<engine::Object>, 5> statuePosiblePositions;
    engine::Ref<engine::Object> statuesCameraTrigger;
    std::vector<engine::Ref<LineRendererDrawer>> levelLines;
    engine::Ref<Door> door;
    engine::Ref<engine::Object> focusDoorCamera;
    std::shared_ptr<ItemData> fish1, fish2;
    int currentNumberOfStatues = 0;
    int currentId = 0;
    int offeringCompleted = 0;
    std::vector<int> statueCompletedIndex;
    bool hasCoronyaInitialEvent = false;
    std::string coronyaInitialEvntIndex;
    bool hasCoronyaAfterOfferingEvent = false;
    std::string coronyaAfterOfferintEvntIndex;

    const std::shared_ptr<::BlockerRoomData>& BlockerRoomData() const { return blockerRoomData; }
    int CurrentId() const { return currentId; }

    void SetOfferingStatues(int count, const std::vector<std::shared_ptr<ItemData>>& items);
    void CheckOnSaveSystem();
    void OfferingAlreadyDone();
    // The statue has the item given to it (its required item, or the fish chosen).
    void CompleteStatue(int id, const std::shared_ptr<ItemData>& given);
    void SaveCurrentOfferingData();
    void CheckIfOfferingEnded();
    void FocusDoor();

    // Whether the statue takes the item now; none while the room is not set up.
    OfferingRoomRules::Answer Offer(int statue, const ItemData* item) const;
    // What the statue shows once done: its item, or the fish given to it.
    std::shared_ptr<ItemData> ShownItem(int statue) const;
    bool TakesEitherFish() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine FocusDoorRoutine();
    engine::Routine WaitFill(engine::Ref<LineRendererDrawer> line, float pause);
    void CallGuideEvent(const std::string& eventIndex) const;
    std::shared_ptr<ItemData> ItemById(int id) const;

    std::optional<OfferingRoomRules> rules;
    std::vector<std::shared_ptr<ItemData>> items;
    HeroHold doorHold{HeroKey};
    engine::RoutineSlot doorRoutine;
};
