#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <memory>

namespace engine {
class Object;
class Sprite;
} // namespace engine
class NPCController;
class HeroBody;
class TweenUtilities;
class WayPoint;

// The platypus rescue: on the beach the platypus comes ashore by boat, hops off and heads inland,
// and the game goes on in the forest, where Zad walks it to its house and it thanks him. The hero is
// held by switching his controller and interaction off; whichever way a part ends, what it took is
// given back, unless the rescue has been handed on to the forest.
class PlatypusCutscene final : public engine::Component {
public:
    static constexpr int RescuedRecord = 61;
    static constexpr const char* ForestScene = "000_Forest";
    static constexpr float ForestArrivalX = 17.0f;
    static constexpr float ForestArrivalY = -22.0f;
    static constexpr const char* SpeakerId = "NPC_PLATYPUS_01";
    static constexpr float CutsceneSpeed = 2.5f;
    static constexpr const char* LineKeys[4] = {"Platypus_Rescue_01", "Platypus_Rescue_02",
                                                "Platypus_Rescue_03", "Platypus_Rescue_04"};

    // Carried from the beach scene to the forest scene; they last as long as the running game.
    static inline bool isForestPhase = false;
    static inline float playerInitiaSpeed = 0.0f;

    engine::Ref<NPCController> platypus; // on the beach
    engine::Ref<TweenUtilities> tweenJump;
    engine::Ref<WayPoint> platypusPathBoat;
    engine::Ref<WayPoint> platypusPathGoUp;
    engine::Ref<engine::Object> boatTransform;
    engine::Ref<engine::Object> vCamCutscene;
    std::shared_ptr<engine::Sprite> platypuseHeadSprite;
    engine::Ref<NPCController> platypusForest;
    engine::Ref<WayPoint> platypusPathForest;
    engine::Ref<WayPoint> platypusEnterHousePath;
    engine::Ref<WayPoint> zadPathForest;
    std::shared_ptr<engine::Sprite> dialogue_01;
    std::shared_ptr<engine::Sprite> dialogue_02;
    std::shared_ptr<engine::Sprite> dialogue_03;
    std::shared_ptr<engine::Sprite> dialogue_04;
    bool beachPartStarted = false; // once per scene: a second call would restart the boat mid-way

    void StartCutscenePlatypusBeach();
    void BoatArrived();
    void PlatypusArrivedToHouse();
    void PlatypusEnteredHouse();
    // The hero is held by this part of the rescue.
    bool HoldsHero() const { return holdingHero; }

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    void TakeHero(HeroBody& hero);
    void GiveHeroBack();
    void StartForestPart();
    engine::Routine BoatArrivedRoutine();
    engine::Routine TalkAtTheHouse();

    bool holdingHero = false;
    bool lineOpen = false;
    bool handedToForest = false;
    engine::RoutineSlot sequence;
};
