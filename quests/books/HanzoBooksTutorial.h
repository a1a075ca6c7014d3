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
class WayPoint;

// The first visit of Hanzo's house after the older quest that sends the hero there: Hanzo walks in,
// puts book 3 back himself with two lines, the hero walks to the bookcase, and the reading window
// opens on that book while Hanzo walks out. It runs when the house starts with the hub's tutorial
// flag set, and clears the flag.
class HanzoBooksTutorial final : public engine::Component {
public:
    static constexpr int TutorialBook = 3;
    static constexpr float TutorialSpeed = 2.0f;
    static constexpr const char* Speaker = "NPC_TURTLE_01";
    static constexpr const char* ReleasedKey = "npcinteraction";

    std::shared_ptr<engine::Sprite> headHanzoSprite;
    engine::Ref<NPCController> hanzo;
    engine::Ref<WayPoint> pathHanzoEnter;
    engine::Ref<WayPoint> pathHanzoExit;
    engine::Ref<engine::Object> cam;
    engine::Ref<WayPoint> pathZad;
    float initialZadSpeed = 0.0f;
    float intialHanzoSpeed = 0.0f;
    std::shared_ptr<engine::Sprite> dialog1;
    std::shared_ptr<engine::Sprite> dialog2;

    void StartTutorial();
    // The end of pathHanzoEnter.
    void HanzoArrived();
    // The end of pathZad.
    void ZadArrived();

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine EnterAfterFrame();
    engine::Routine PutBook();
    engine::Routine Line(const char* key, std::shared_ptr<engine::Sprite> picture);
    engine::Routine FinishAfterFrame();
    void GiveHeroBack();

    engine::RoutineSlot sequence;
    bool heroTaken = false;
};
