#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Animator;
class Object;
} // namespace engine
class ItemData;
struct ChestSaveData;

// A one-time reward chest in the world: opened once (perhaps with an item from the bag), it gives an
// item, coins or an outfit, and the save keeps it open on every later visit.
class ChestGiveItem final : public engine::Component {
public:
    static constexpr int CoinsId = 68;
    static constexpr std::string_view FullBagLog = "Backpack is full, you can not take chest item";

    std::string ID;                         // the save id, unique per chest
    std::shared_ptr<ItemData> requiredItem; // one is taken to open; none: opens freely
    std::shared_ptr<ItemData> rewardItem;   // the coin item means coins; none: nothing
    int rewardItemQuantity = 1;
    bool rewardIsClothing = false;
    int clothingIndex = 0;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Object> interactionSourceObject;           // switched off once opened
    static constexpr std::string_view OpenChestAnim = "OpenChest"; // animator triggers
    static constexpr std::string_view alreadyOpenedChest = "alreadyOpenChest";

    // The first record of the id, or none.
    static ChestSaveData* FindRecord(const std::string& id);

    void CheckOnSaveSystem();
    void OpenChest();
    bool CheckIfWillHaveAvailableSpace() const;
    void MarkAsOpened();
    void SaveChest();
    void AlreadyOpened();

    bool IsOpened() const { return opened; }

protected:
    void OnStart() override;

private:
    // Whether the reward will be taken as a whole, by the bag's own rule; asked before anything
    // is taken or saved, so a refusal leaves the chest closed and the required item in the bag.
    bool RewardFits() const;
    engine::Routine Opening();

    bool opened = false; // set as the opening starts, so a second press opens nothing twice
    engine::RoutineSlot opening;
};
