#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "player/HeroHold.h"
#include <memory>
#include <string>

class GardeningGrid;
class ItemData;
class NPCMainController;
namespace engine {
class Object;
class Sprite;
class SpriteRenderer;
} // namespace engine

// The dog's lesson on the garden plot: a walk to the plot, then the shovel, the seeds and the watering
// can explained one after another as Zad uses each on the plot, until watering grows every plant there
// at once under a black screen. A tool Zad lacks is handed to him before it is explained.
class GardeningTutorial final : public engine::Component {
public:
    static constexpr const char* SpeakerId = "NPC_DOG_01";
    static constexpr const char* StartKey = "InitialTutorialGarden";
    static constexpr const char* ShovelKey = "gardentuto1";
    static constexpr float lineArrowSeconds = 0.2f;
    static constexpr float puppetSpeed = 2.2f;
    static constexpr float heroSpeed = 2.0f;

    engine::Ref<engine::Object> mindyLouNPC; // the puppet acting the lesson
    engine::Ref<NPCMainController> mindyLouMainController;
    engine::Ref<engine::Object> puppetBubble; // its children 0 and 1 are the frame and the picture
    engine::Ref<engine::SpriteRenderer> reactionContainer; // the picture in the bubble
    engine::Vector3 puppetWalkTo;                          // where the puppet's walk ends
    engine::Vector3 zadWalkTo;                             // where Zad's walk ends
    std::shared_ptr<ItemData> shovelItem;
    std::shared_ptr<ItemData> seedsItem;
    std::shared_ptr<ItemData> wateringCanItem;
    int seedsGiven = 3; // a seed is used up by planting: a missing packet holds a few
    engine::Ref<GardeningGrid> grid;
    engine::Ref<engine::Object> collidersTutorial;
    std::shared_ptr<engine::Sprite> mindyLouHeadSprite;
    float initialSpeedNpc = 0.0f;
    float initialSpeedPlayer = 0.0f;
    bool isOnTutorial = false;

    void ActivateTutorial();
    void MindyLouArrived();
    void ShovelUsed();
    void SeedsUsed();
    void GrowPlant();
    void EndTutorial();
    void FollowInitialPaths();
    // Gives the item when the bag lacks it, then makes it the hero's item and re-arms the plot.
    void SelectTool(const std::shared_ptr<ItemData>& item, int quantity);

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine StartSequence();
    engine::Routine Walks();
    engine::Routine ShovelExplanation();
    engine::Routine SeedExplanation();
    engine::Routine WateringExplanation();
    engine::Routine Growth();
    engine::Routine Ending();
    engine::Routine PolledLine(std::string key);
    void SetBubble(bool shown, const std::shared_ptr<ItemData>& picture);
    void EmptyHooks();
    void RestoreHero();

    engine::RoutineSlot sequence;
    engine::RoutineSlot walking;
    engine::RoutineSlot ending;
    HeroHold hold{StartKey};
    HeroHold talkHold{ShovelKey};
    engine::Subscription shovelHook;
    engine::Subscription seedsHook;
    engine::Subscription wateringHook;
    engine::Subscription gardeningEvent;
};
