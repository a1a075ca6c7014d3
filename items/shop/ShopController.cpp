#include "items/shop/ShopController.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/save/SaveData.h"
#include "items/shop/ShopData.h"
#include "npc/villagers/NPCMainController.h"

void ShopController::SetUpShop(std::shared_ptr<ShopData> data, NPCMainController* villager, bool discount,
                               bool buyer, engine::ParticleSystem* hearts) {
    if (!data) {
        engine::Log::Warning("ShopController: no shop data given; the shop stays closed", &GetObject());
        return;
    }
    NPCShop = std::move(data);
    npc = engine::Ref<NPCMainController>(villager);
    heartParticles = engine::Ref<engine::ParticleSystem>(hearts);
    applyDiscount = discount;
    isItBuyer = buyer;
    SaveData& save = SaveData::current();
    if (NPCShop->ShopIndex == ShopData::GeneralStoreIndex) save.areNewItemsOnGeneralStore = 0;
    if (NPCShop->ShopIndex == ShopData::FlowerStoreIndex) save.areNewItemsOnFlowersStore = 0;
    if (isItOpen) return;
    session.Open(window.Get(), [this] { CloseWindow(); });
    isItOpen = true;
}

void ShopController::CloseWindow() {
    if (!isItOpen) return;
    isItOpen = false;
    session.Close();
}
