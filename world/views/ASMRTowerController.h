/*
 * Declares a relaxation view gated by the saved game state, which shows its scene early in the
 * uncovering instead of at its end.
 */
#pragma once
#include "world/views/RelaxationView.h"

// The tower's relaxation view, open only once the game is finished.
class ASMRTowerController final : public RelaxationView {
public:
    static constexpr const char* Key = "asmrtowercontroller";
    // Compared with the cover's alpha, which falls during the uncovering.
    static constexpr float ShowViewAbove = 0.7f;

    engine::Ref<engine::Object> starsParticleObject;
    engine::Ref<engine::Object> ASMRObject;

    void ShowASMR() override;
    void HideASMR() override;

protected:
    const char* HeroKey() const override { return Key; }
    const char* DayKey() const override { return "ASMR_TowerDay"; }
    const char* NightKey() const override { return "ASMR_TowerNight"; }
    // The same track by day and night, unlike a choice by ASMRNightTime.
    std::string LeavingKey() const override { return "prefinal"; }
    void OnUncovering(float coverAlpha) override;
    void OnUncovered() override;
    void OnCloseUncovered() override;
    void OnStart() override;
};
