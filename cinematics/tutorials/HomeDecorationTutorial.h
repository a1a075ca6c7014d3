#pragma once
#include "cinematics/kit/CinematicLines.h"
#include "cinematics/kit/TutorialWalk.h"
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
} // namespace engine
class FurtnitureWindow;
class NPCController;
class WayPoint;

// The house end of the home-decoration tutorial: the mouse walks in while Zad walks to his place,
// she explains furniture placing in three lines, Zad places a piece through the furniture strip,
// and when the strip ends the tutorial she says two closing lines and walks out.
class HomeDecorationTutorial final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "homedecorationtutorial";
    static constexpr std::string_view EndKey = "EndHouseTuto";
    static constexpr const char* SpeakerId = "NPC_MOUSE_02";
    static constexpr float LineBefore = 0.2f;
    static constexpr float MouseSpeed = 2.2f;
    static constexpr float ZadSpeed = 2.0f;
    static constexpr float ClosingDelay = 2.0f;

    engine::Ref<NPCController> mouseWifeNPC;
    engine::Ref<WayPoint> pathEnterMouseWife;
    engine::Ref<WayPoint> pathExitMouseWife;
    engine::Ref<WayPoint> pathZad;
    engine::Ref<FurtnitureWindow> furtnitureWindow;
    std::shared_ptr<engine::Sprite> tableHomeDecoration;
    std::shared_ptr<engine::Sprite> headMouseWifeSprite;
    engine::Ref<engine::Object> invisibleWall;
    std::shared_ptr<engine::Sprite> dialogue_01;
    std::shared_ptr<engine::Sprite> dialogue_02;
    std::shared_ptr<engine::Sprite> dialogue_03;
    std::shared_ptr<engine::Sprite> dialogue_04;
    std::shared_ptr<engine::Sprite> dialogue_05;
    float arrivalSeconds = 1.0f;

    bool HasArrived() const { return arrived; }
    bool IsDecorating() const { return decorating; }
    bool IsFinished() const { return finished; }

    void ZadArrived();
    void EndTutorial();
    void MouseExitScene();

protected:
    void OnStart() override;
    // The holds and the walk must not outlive a scene left halfway.
    void OnDeactivate() override;

private:
    engine::Routine Arrival();
    engine::Routine Explanation();
    engine::Routine Closing();
    engine::Routine Say(int line, float after);
    void SetBubble(bool shown);

    engine::RoutineSlot arrival;
    engine::RoutineSlot talk;
    HeroHold hold{HeroKey}; // the scene change's, taken over until the arrival
    HeroHold endHold{EndKey};
    TutorialWalk walk;
    CinematicLines lines;
    engine::Subscription ended;
    bool arrived = false;
    bool decorating = false;
    bool finished = false;
};
