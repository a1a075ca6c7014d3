#pragma once
#include "cinematics/kit/CinematicLines.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <memory>
#include <string>

class BookHunting;
class NPCMainController;
class WayPoint;
namespace engine {
class Object;
class Sprite;
class SpriteRenderer;
} // namespace engine

// The turtle's lesson on the hidden books: under a black screen his character gives way to a stand-in,
// both he and Zad walk to a spot, he explains, glides a magnifying glass over a hidden book spot that
// it reveals, and walks off.
class HanzoTutorialTreasures final : public engine::Component {
public:
    static constexpr const char* SpeakerId = "NPC_TURTLE_01";
    static constexpr const char* StartKey = "StartTutorial";
    static constexpr const char* ExplainKey = "hanzotutorialtreasures";
    static constexpr float glideSeconds = 1.0f;
    static constexpr float exitWalkSeconds = 7.0f;
    static constexpr float puppetSpeed = 2.7f;
    static constexpr float heroSpeed = 2.5f;

    engine::Ref<NPCMainController> newHanzoController;
    engine::Ref<engine::Object> HanzoPuppetNPC;
    engine::Ref<WayPoint> HanzoInitialPath;
    engine::Ref<WayPoint> HanzoExitPath;
    engine::Ref<WayPoint> ZadPath; // its end calls ZadArrivedFirstPath
    std::string glassTemplate;
    std::shared_ptr<engine::Sprite> glassSprite;
    std::shared_ptr<engine::Sprite> headHanzoSprite;
    std::shared_ptr<engine::Sprite> dialog1;
    std::shared_ptr<engine::Sprite> dialog2;
    std::shared_ptr<engine::Sprite> dialog3;
    std::shared_ptr<engine::Sprite> dialog4;
    engine::Ref<engine::SpriteRenderer> speechBubble; // the stand-in's bubble picture
    engine::Ref<BookHunting> bookSpot;
    engine::Ref<engine::Object> treasureSpotIcon;
    engine::Ref<engine::Object> glass;
    float initialSpeedNpc = 0.0f;
    float initialSpeedPlayer = 0.0f;

    void ActivateTutorial();
    void ZadArrivedFirstPath();

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine WalkIn();
    engine::Routine Explanation();
    engine::Routine ConfirmedLine(std::string key, std::shared_ptr<engine::Sprite> bubble);
    void Finish();

    engine::RoutineSlot sequence;
    engine::RoutineSlot explaining; // apart from the walk-in, which may call for it from inside
    CinematicLines lines;
    HeroHold hold{StartKey};
    HeroHold explainHold{ExplainKey};
    engine::Subscription zadArrived;
    engine::Subscription treasureHuntEvent;
    bool running = false;
};
