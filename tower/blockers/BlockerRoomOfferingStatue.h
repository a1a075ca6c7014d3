#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <memory>
#include <string_view>

namespace engine {
class Object;
class Sprite;
class SpriteRenderer;
} // namespace engine
class BlockerRoomOfferingController;
class ItemData;
class NPCInteractionWindow;

// One offering statue: used, it opens the give-item window; the item it asks for (any fish in the
// first room) is taken behind a fade, the statue shows it and the room is told. A wrong item shakes
// the window's selection box and leaves the window open.
class BlockerRoomOfferingStatue final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "blockerroomofferingstatue";
    static constexpr const char* DenySound = "LV_00_UI_DENY_OBJECT";
    static constexpr float ShakeSeconds = 0.2f;
    static constexpr float ShakeRadius = 5.0f;
    static constexpr float CoveredSeconds = 3.0f;
    static constexpr float UncoverSeconds = 1.0f;
    static constexpr float CelebrateSeconds = 1.5f;

    int statueId = 0;
    engine::Ref<engine::SpriteRenderer> itemDisplay;     // the item given, on the completed statue
    engine::Ref<engine::SpriteRenderer> itemDisplayLens; // the item asked, seen through the glass
    engine::Ref<BlockerRoomOfferingController> offeringRoomController;
    engine::Ref<engine::Object> interaction;
    std::shared_ptr<engine::Sprite> completedSprite;
    std::shared_ptr<ItemData> requiredItem;
    engine::Ref<engine::SpriteRenderer> rend;
    bool isRunningRoutine = false;
    bool itemSelectorIsShaking = false;

    void TryGiveItem();
    void CheckItemSelected();
    void ZadMoved();
    // Gives without asking the window (the scene's own shortcut).
    void ActivateOffering();
    void StatueOfferingDone();
    void SetRequiredObject(const std::shared_ptr<ItemData>& item);
    void Shake(engine::Ref<engine::Object> target, float duration, float radius);

    bool IsDone() const { return done; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Routine GiveItemSequence();
    engine::Routine ShakeRoutine(engine::Ref<engine::Object> target, float duration, float radius);
    NPCInteractionWindow* Window() const;

    std::shared_ptr<ItemData> givenItem;
    bool done = false;
    HeroHold hold{HeroKey};
    engine::Subscription itemChosen;
    engine::Subscription windowClosed;
    engine::RoutineSlot giveRoutine;
};
