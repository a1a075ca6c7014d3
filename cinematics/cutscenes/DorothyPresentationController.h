#pragma once
#include "cinematics/kit/TutorialWalk.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "player/HeroHold.h"
#include <string_view>

class NPCMainController;
class NavigationWaypoint;
class WayPoint;

// The elephant Dorothy, freed in the tower, meets Zad in the village: both walk to each other and
// her conversation starts; her cinematic is marked as played.
class DorothyPresentationController final : public engine::Component {
public:
    static constexpr std::string_view HoldKey = "dorothyCinem";
    static constexpr const char* CinematicId = "DorothyCinematic";
    static constexpr float WalkSpeed = 2.0f;
    static constexpr float DorothyWaitSeconds = 10.0f; // after Zad is in place

    engine::Ref<NPCMainController> dorothyController;
    engine::Ref<NavigationWaypoint> dorothyWaypoint;
    engine::Vector3 dorothyInitialTransform{};
    engine::Ref<WayPoint> zadPath; // its first point is where Zad starts
    bool zadAlreadyOnPosition = false;
    bool dorothyAlreadyOnPosition = false;
    float zadStartSpeed = 0.0f;

    void DorothyArrived();
    void ZadArrived();
    bool IsRunning() const { return sequence.IsRunning(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine Presentation();
    // What the presentation took, given back: on its end and on every way out.
    void GiveBack();

    engine::RoutineSlot sequence;
    HeroHold hold{HoldKey};
    TutorialWalk walk;
    bool dorothyTaken = false;
    bool menusTaken = false;
    engine::Subscription dorothyArrival;
    engine::Subscription zadArrival;
};
