#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/save/BushSaveData.h"
#include <memory>
#include <string>

namespace engine {
class Object;
}

class GameData;
class ItemData;

// A bush with three berries the hero picks by interacting: they go into the bag, the bush is
// marked picked in the save and its berries stay away until its reset hour (or the hub's noon
// reset and a reload of the scene).
class BerryBush final : public engine::Component {
public:
    static constexpr float StartDelaySeconds = 0.5f;
    static constexpr const char* ShakeSound = "LV_00_BUSH_SHAKE_01";

    std::string bushID; // save id, unique among the game's bushes
    std::shared_ptr<GameData> gameData;
    std::shared_ptr<ItemData> berryData;
    int quantity = 1;
    int _resetTime = 0; // game hour 0-23
    engine::Ref<engine::Object> berryOne;
    engine::Ref<engine::Object> berryTwo;
    engine::Ref<engine::Object> berryThree;
    engine::Ref<engine::Object> allBerriesElements;
    engine::Ref<engine::Object> interactonSource; // its interaction is wired to CollectBerries
    BushSaveData tSaveData;
    bool BerriesColected = false;

    void CollectBerries();
    void RegenerateBerries(int hour);
    void turnBerriesOn() { SetBerries(true); }
    void turnBerriesOff() { SetBerries(false); }
    void OnTimeControllerAssigned();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine StartDelay();
    void SetBerries(bool shown);
    void MarkCollected(int collected);

    engine::Subscription registryListener;
    engine::Subscription hourListener;
};
