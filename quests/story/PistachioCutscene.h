#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroSwitchOff.h"
#include <memory>

namespace engine {
class Object;
class Sprite;
} // namespace engine
class NPCController;
class WayPoint;

// The turtle Pistachio's sad walk to a portrait: it and the hero arrive, it shows its sadness and
// Hanzo's face in its head bubble, and both walk on to the portrait, whose event then plays. The hero
// is held by switching his controller and interaction off; the end gives them back.
class PistachioCutscene final : public engine::Component {
public:
    static constexpr float CutsceneSpeed = 2.0f;

    engine::Ref<NPCController> npcTurtle;
    engine::Ref<engine::Object> triggerActivateCutscene;
    engine::Ref<WayPoint> pathTurtleArrive;
    engine::Ref<WayPoint> pathTurtleToPortrait;
    engine::Ref<WayPoint> pathZadArrive;
    engine::Ref<WayPoint> pathZadToPortrait;
    engine::Event<> eventWhenGoToPortrait;
    std::shared_ptr<engine::Sprite> sadExpression;
    std::shared_ptr<engine::Sprite> hanzoFace;

    // Called by the scene's cutscene trigger; once per scene.
    void StartCutscene();
    bool IsRunning() const { return sequence.IsRunning(); }

protected:
    void OnDeactivate() override;

private:
    engine::Routine Cutscene();
    engine::Routine ShowPicture(std::shared_ptr<engine::Sprite> picture);
    void GiveHeroBack();

    engine::RoutineSlot sequence;
    HeroSwitchOff interaction{HeroSwitchOff::Switch::Interaction};
    float startingSpeed = 0.0f;
    bool heroTaken = false;
};
