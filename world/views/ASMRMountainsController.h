/*
 * Declares a relaxation view that adds lamps, trees and a track changer to the shared opening,
 * closing and star sweep, mostly by overriding hooks.
 */
#pragma once
#include "world/views/RelaxationView.h"

class ChangeTrackOnTime;
class TweenUtilities;

// The mountains' relaxation view, with lamps that follow the stars and trees that sway in turn.
class ASMRMountainsController final : public RelaxationView {
public:
    static constexpr const char* Key = "asmrmountainscontroller";
    static constexpr float TreeStepSeconds = 0.5f;

    engine::Ref<ChangeTrackOnTime> trackChanger;
    // Switched all at once when a sweep starts, not one by one like the stars.
    std::vector<engine::Ref<engine::Object>> lampLights;
    // Only the first tween of each is played.
    std::vector<engine::Ref<TweenUtilities>> treeTweens;

    void ShowASMR() override;
    void HideASMR() override;

protected:
    const char* HeroKey() const override { return Key; }
    const char* DayKey() const override { return "ASMR_MountainDay"; }
    const char* NightKey() const override { return "ASMR_MountainNight"; }
    // Depends on the night flag as the music step last left it while the view was open.
    std::string LeavingKey() const override { return ASMRNightTime ? "wind" : "mountains"; }
    void OnSweepStart(bool on) override;
    void OnUncovered() override;
    void OnCloseUncovered() override;
    void OnStart() override;

private:
    engine::Routine SwayTrees();
    void SetTrackChanger(bool enabled);
};
