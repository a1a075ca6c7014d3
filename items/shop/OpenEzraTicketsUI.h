#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/ui/WindowSession.h"

namespace engine {
class Object;
} // namespace engine
class WindowManager;

// The ticket seller's information window, opened and closed by controls; the seller and its stall
// stand in the village except in the chapters of the always-night story and after.
class OpenEzraTicketsUI final : public engine::Component {
public:
    static constexpr const char* HeroKey = "ticketWindow";

    engine::Ref<engine::Object> npcEzraShop;
    engine::Ref<engine::Object> shop;
    engine::Ref<WindowManager> ezraticketWindowManager;

    void OpenTicketsUI();
    void CloseTicketsUI();
    bool IsOpen() const { return session.IsHeroHeld(); }

protected:
    void OnActivate() override;

private:
    WindowSession session{HeroKey};
};
