#pragma once
#include "engine/core/Event.h"
#include "world/rewards/RewardSpot.h"
#include <memory>

class ItemData;
class NPCInteractionWindow;

// An offering spot: the give-item window opens on interaction, and handing over the asked item
// pays once; any other item is refused with the deny sound and the window stays open.
class OfferingController final : public RewardSpot {
public:
    static constexpr const char* HeroKey = "offeringscontroller";
    static constexpr const char* DenySound = "LV_00_UI_DENY_OBJECT";

    std::shared_ptr<ItemData> itemToComplete;

    OfferingController() : RewardSpot(HeroKey) {}

    void TryGiveItem();
    void CheckItemSelected();
    void ZadMoved();
    void ActivateOffering();

private:
    engine::Routine GiveItemSequence();
    NPCInteractionWindow* Window() const;
    void EndEarly(bool wasPaying) override;

    engine::Subscription itemGiven;
    engine::Subscription windowClosed;
};
