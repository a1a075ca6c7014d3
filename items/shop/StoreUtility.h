#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "player/HeroHold.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
class Sprite;
} // namespace engine
class CraftableData;
class InternalRoomsController;
class NPCMainController;
class ShopData;

// Beside a villager who runs a service for the hero: the bank, a shop (selling or buying), the
// ticket shop, a craft space or a hotel room. An interaction speaks the owner's introduction lines
// and opens the service's window through the hub.
class StoreUtility final : public engine::Component {
public:
    enum class ShopType { None = 0, Bank = 1, Store = 2, TicketShop = 3, Craftspace = 4, Hotel = 5 };

    struct Dialog {
        std::shared_ptr<engine::Sprite> BubbleSprite;
        std::shared_ptr<engine::Sprite> npcHeadSprite;
        std::string keyName;
        std::string keyDialog;
    };

    static constexpr const char* EnteringKey = "EnteringStore";
    static constexpr const char* EndingBuyerKey = "EndingBuyer";
    static constexpr int FullPurse = 999;

    engine::Ref<NPCMainController> storeOwnerController;
    ShopType type = ShopType::None;
    bool isItBuyer = false;
    Dialog buyerLimitDialog;
    std::vector<std::shared_ptr<ShopData>> shopData; // one, or one per chapter
    std::shared_ptr<CraftableData> craftData;
    bool isCafeteria = false;
    bool haveIntroDialogs = false;
    std::vector<Dialog> introDialogs;
    engine::Ref<InternalRoomsController> hotelRoomController;

    void Interaction();
    void OpenBank();
    void SendToShop(std::shared_ptr<ShopData> data, NPCMainController* npc, bool haveDis, bool isBuyer,
                    engine::ParticleSystem* prtcl);
    void SendEzraTicketShop(std::shared_ptr<ShopData> data, NPCMainController* npc, bool haveDis,
                            bool isBuyer, engine::ParticleSystem* prtcl);
    void OpenCraftSpace();
    void OpenHotel();

    // The definition for a chapter: the only one, else the chapter's own; none when missing.
    std::shared_ptr<ShopData> ChosenShop(int chapter) const;

protected:
    void OnDeactivate() override;

private:
    engine::Routine InteractionRoutine();
    engine::Routine LimitCoinsRoutine();
    engine::Routine Speak(const Dialog& line);
    void ClearStoreFlag();

    HeroHold entering{EnteringKey};
    HeroHold endingBuyer{EndingBuyerKey};
};
