#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "player/HeroSwitchOff.h"

class Door;
class Gate;
class WayPoint;

// The hub's blocker-room cutscene helper: its walker walks the hero, and while the scene's sequence
// moves him his own controls are off. What it switches off comes back when its sequence ends or when
// the hub goes, so no path out leaves the hero without his controls.
class TowerBlockerCutscene final : public engine::Component {
public:
    bool isRunningCutscene = false; // not read
    engine::Ref<WayPoint> zadPath;
    engine::Ref<Gate> gateToBlocker;
    engine::Ref<Door> blockerDoor;

    void ActivateCutscene();
    // The scene's sequence is over: the hero's controls come back.
    void EndCutscene();
    bool HoldsTheHero() const { return controllerOff; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    HeroSwitchOff interactionOff{HeroSwitchOff::Switch::Interaction};
    bool controllerOff = false;
};
