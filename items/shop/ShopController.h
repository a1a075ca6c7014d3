#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/ui/WindowSession.h"
#include <memory>
#include <string_view>

namespace engine {
class ParticleSystem;
}
class NPCMainController;
class ShopData;
class WindowManager;

// A shop window, as far as the hub opens it: one shop at a time, as buyer or seller, with the
// villager and the particles its friendship hearts will use. Holds the hero while open.
class ShopController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "shopcontroller";

    engine::Ref<WindowManager> window; // the shop panel; may be none
    bool isItOpen = false;
    bool isItBuyer = false;
    bool applyDiscount = false;
    std::shared_ptr<ShopData> NPCShop;
    engine::Ref<NPCMainController> npc;
    engine::Ref<engine::ParticleSystem> heartParticles;

    void SetUpShop(std::shared_ptr<ShopData> data, NPCMainController* villager, bool discount, bool buyer,
                   engine::ParticleSystem* hearts);
    void CloseWindow();

protected:
    // A shop switched off while open must not leave the hero held.
    void OnDeactivate() override { CloseWindow(); }

private:
    WindowSession session{HeroKey};
};
