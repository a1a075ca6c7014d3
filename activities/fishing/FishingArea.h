#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "foundation/core/KeyHold.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Object;
class PlayableDirector;
} // namespace engine
class FishesNPCReleasedController;
class FishingRod;
class GameData;
class ItemData;
class ItemsInventory;
class TimeController;

// One stretch of water where the hero fishes: it hands him the rig of the rod he holds, picks where
// the hook lands, times the bite and decides what bites, and at a beach releases the fish and slug
// characters. A catch is registered in the fish collection once it is in the bag.
class FishingArea final : public engine::Component {
public:
    struct Reward {
        std::string price; // template of the catch, an object carrying an ItemSource
        float probabilityDay = 0.0f;
        float probabilityNight = 0.0f;
    };
    static constexpr const char* HeroKey = "fishingarea";
    static constexpr int BasicRodId = 62;
    static constexpr int NormalRodId = 392;
    static constexpr int ProRodId = 75;
    static constexpr int FishReleasedRecordId = 60;

    int RoomIndex = 0;
    engine::Ref<FishingRod> cane;
    engine::Ref<FishingRod> normalCane;
    engine::Ref<FishingRod> canePro;
    std::shared_ptr<GameData> gameData;
    std::vector<Reward> pricesBasicRodLake;
    std::vector<Reward> pricesNormalRodLake;
    std::vector<Reward> pricesProRodLake;
    std::vector<Reward> pricesBasicRodBeach;
    std::vector<Reward> pricesNormalRodBeach;
    std::vector<Reward> pricesProRodBeach;
    bool isItBeach = false;
    engine::Vector3 fishingAreaOrigin;
    engine::Vector2 fishingAreaSize{2.0f, 2.0f};
    float minFishingDuration = 2.0f;
    float maxFishingDuration = 5.0f;
    engine::Ref<engine::AudioSource> fishFightAudioSource;
    int towerIndex = 0;
    std::string toyFrogTemplate;
    engine::Event<> PlayerEntered;
    engine::Event<> PlayerExit;
    engine::Event<> HookThrowed;
    engine::Event<> FishCatched;
    engine::Event<> HookPulled;
    engine::Ref<engine::PlayableDirector> cutSceneDirector;
    engine::Ref<engine::Object> cinematicObject;
    engine::Ref<engine::Object> cinematicObjectBabosa;
    engine::Ref<engine::Object> fishNpc;
    engine::Ref<engine::Object> babosaNpc;
    engine::Ref<FishesNPCReleasedController> fishesNPCReleasedController;

    engine::Ref<FishingRod> activeCane;
    const std::vector<Reward>* activePrices = nullptr;
    engine::Ref<TimeController> timeController;
    bool isOnCatchFishCinematic = false;

    bool IsInside() const { return isInside; }
    void IsInside(bool value) { isInside = value; }

    void OnPlayerEntered();
    void OnPlayerStay();
    void OnPlayerExit();
    void OnFishingStarted();
    void OnFishingFinished();
    void OnFishingInterrupted();
    engine::Vector3 GetPointInsideArea() const;
    // The catch on the hook, made only when the bag can take it; none otherwise.
    engine::Object* GetFish();
    int RouletteGift() const;
    // The roulette over `prices` at that hour for a roll in [0, total weight].
    static int RouletteIndex(const std::vector<Reward>& prices, int hour, float roll);
    static float TotalWeight(const std::vector<Reward>& prices, int hour);
    static bool IsDayHour(int hour) { return hour >= 7 && hour <= 19; }
    void ShowCinematic();
    void EndCinematic() { isOnCatchFishCinematic = false; }
    void CheckIfFirstFish();
    // The catch of a rig of this area has entered the bag.
    void OnCatchStored(const std::shared_ptr<ItemData>& item);
    // Whether the toy frog would bite at the next bite, bag aside.
    bool ToyFrogDue() const;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void OnStart() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Routine CatchFish();
    // Picks the rig and table of the selected rod; false when it is no rod.
    bool ChooseRod();
    void EndOfCast();
    void OnFishCinematicStopped(engine::PlayableDirector& director);
    engine::Object* MakeCatch(const std::string& templateName, ItemsInventory* bag);
    void BagRefusedCatch();

    bool isInside = false;
    bool frogOnHook = false;
    KeyHold hold{HeroKey};
    std::vector<engine::Subscription> rigEvents;
    engine::Subscription directorStopped;
};
