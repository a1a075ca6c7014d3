#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include "player/tools/PlayerSkill.h"

class GatheringZoneController;
class HeroBody;
class HeroControl;

// The work loop the axe and the pickaxe share: the use-item input holds the hero in the zone he
// stands in and loops the tool's swing animation until the close input, the zone's end or the
// skill's own end stops it; the swing frames (the tools' own animation events) do the gathering.
class GatheringToolSkill : public PlayerSkill {
public:
    engine::Ref<GatheringZoneController> GatherZone;               // set by the zone's trigger
    engine::Ref<GatheringZoneController> interactingGatheringZone; // none when idle

    // The key and the hidden menus are ours to give back.
    bool IsWorking() const { return working; }

protected:
    static constexpr float StopSeconds = 0.1f;

    GatheringToolSkill(const char* heroKey, const char* startTrigger, const char* loopTrigger)
        : hold(heroKey), startTrigger(startTrigger), loopTrigger(loopTrigger) {}

    // The tool's own "is working" field, as the scene and the hero read it.
    virtual bool& WorkFlag() = 0;
    // The tool in the hand goes away (or hides) as the work ends.
    virtual void PutToolAway() = 0;

    // Holds the hero on the zone he stands in; false (nothing taken) without a zone or while
    // already working, since a second press would hold him twice.
    bool BeginWork();
    // Starts the loop once the tool is in the hand.
    void RunWork();
    // Ends the work a moment later, or at once when the object is switched off.
    void StopWork();
    HeroBody* Hero() const;
    HeroControl* Control() const;

    // Switched off or gone mid-work: the hero and the menus are given back at once.
    void OnDeactivate() override;

private:
    engine::Routine WorkLoop();
    engine::Routine StopSequence();
    void FinishStop(bool restorePose);

    HeroHold hold;
    const char* startTrigger;
    const char* loopTrigger;
    engine::Subscription closePuzzle; // StopWork on the close input while working
    bool working = false;
};
