#pragma once
#include "cinematics/kit/CinematicLines.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <memory>
#include <string_view>

namespace engine {
class Sprite;
}
class NavigationWaypoint;
class NPCMainController;
class WayPoint;

// The photo tutorial: the eagle stops what she does and goes to a meeting point, Zad walks up to
// her, she explains the camera in two lines and the photo window opens straight in camera mode.
class Eagle_TutorialCamera final : public engine::Component {
public:
    static constexpr const char* EagleId = "NPC_EAGLE_01";
    static constexpr std::string_view StartKey = "InitialCameraTuto";
    static constexpr std::string_view TalkKey = "CameraTutorial";
    static constexpr float WalkSpeed = 2.0f;

    engine::Ref<NPCMainController> eagleController;
    engine::Ref<NavigationWaypoint> eagleWaypoint;
    engine::Ref<WayPoint> zadWaypoint;
    std::shared_ptr<engine::Sprite> eagleHeadSprite;
    std::shared_ptr<engine::Sprite> dialog1;
    std::shared_ptr<engine::Sprite> dialog2;
    float initialZadSpeed = 0.0f;

    void ActivateTutorial();
    void ZadArrived();

    bool IsRunning() const { return sequence.IsRunning() || walking; }

protected:
    void OnDeactivate() override;

private:
    engine::Routine Start();
    engine::Routine Meeting();
    engine::Routine Say(const char* key, std::shared_ptr<engine::Sprite> bubble);
    void OpenCamera();

    HeroHold startHold{StartKey};
    HeroHold talkHold{TalkKey};
    CinematicLines lines;
    engine::RoutineSlot sequence;
    bool walking = false;
    bool heroOff = false;
};
