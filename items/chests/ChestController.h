#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "player/HeroHold.h"
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class SpriteRenderer;
} // namespace engine
class GameData;

// A chest that hands out the items inside one by one: opening it shows the next one in a bubble
// above it, and each further use drops that item's object out in front, pushing the earlier ones on,
// until it is empty and closes. What it holds is the scene's, never saved.
class ChestController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "chestcontroller";
    static constexpr int DroppedLayer = 0;
    static constexpr int SettledLayer = 17;

    engine::Ref<engine::Object> Chest;       // drawn open
    engine::Ref<engine::Object> ClosedChest; // drawn closed
    engine::Ref<engine::Object> dialogue;    // the bubble; may carry a tween set
    engine::Ref<engine::SpriteRenderer> dialogueObject;
    std::shared_ptr<GameData> gameData;
    engine::Ref<engine::Object> cameraZoom; // optional
    float dialogueOutDuration = 0.3f;
    engine::Vector3 spawnPosition;
    std::vector<engine::Ref<engine::Object>> ChestObjects; // each with an ItemSource naming its item
    std::vector<engine::Ref<engine::Object>> spawnedObjects;
    int chestItemsIndex = 0;
    bool canShow = true;
    int spawnCount = 0;
    bool speechRunning = false;

    void OpenChest(float delay);
    void TakeObjectOutTheChest();
    void CloseChest();

    bool IsHeroHeld() const { return hold.IsHeld(); }

protected:
    void OnDeactivate() override;

private:
    void ShowCurrentEntry();
    engine::Routine Speech(float delay);
    engine::Routine Closing();
    engine::Routine Settle(engine::Ref<engine::Object> spawned);
    engine::Routine StopPush(engine::Ref<engine::Object> pushed);

    HeroHold hold{HeroKey};
    engine::RoutineSlot speech;
    engine::RoutineSlot closing;
};
