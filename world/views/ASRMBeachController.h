#pragma once
#include "engine/core/Vector3.h"
#include "world/views/RelaxationView.h"

class TweenUtilities;
namespace engine::ui {
class RectTransform;
}

// The beach's relaxation view: an interface picture with a boat that crosses it, waits out of
// sight and crosses again. Opening it hands the touch controls over to an exit-only set.
class ASRMBeachController final : public RelaxationView {
public:
    static constexpr const char* Key = "asmrbeachcontroller";
    // The crossing's length when it restarts from `paused`, at the crossing's speed from x0 to -x0.
    static float ResumedDuration(float fullDuration, float currentDuration, float pausedX, float initialX);

    engine::Ref<engine::Object> lightObject;
    engine::Ref<TweenUtilities> boat;
    float boatXStartPos = 0.0f;
    float timeToResetBoat = 240.0f;
    engine::Ref<engine::ui::RectTransform> boatRect;
    engine::Vector3 anchoredBoatPosWhenPaused;
    engine::Vector3 anchoredBoatInitialPos;
    float durationBoatTween = 0.0f;
    float timerForBoat = 0.0f;
    bool isBoatPaused = true;

    void ShowASMR() override;
    void HideASMR() override;

protected:
    const char* HeroKey() const override { return Key; }
    const char* DayKey() const override { return "ASMR_BeachDay"; }
    const char* NightKey() const override { return "ASMR_BeachNight"; }
    std::string LeavingKey() const override { return ASMRNightTime ? "wind" : "beach"; }
    void OnSweepEnd(bool on) override;
    void OnUncovered() override;
    void OnReleaseShowsHud() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void PlayCrossing();
    engine::Vector3 BoatPosition() const;
};
