#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "player/HeroHold.h"
#include "puzzles/rooms/ice/IceSlide.h"
#include <string>
#include <string_view>

namespace engine {
class Object;
class Rigidbody2D;
} // namespace engine

// The ice room, on the ice area's trigger: moving on the ice makes Zad slide on, faster and without
// steering, until a rock, a mirror, a stay zone or the ice's edge stops him; falls put him back at
// his section's start. Two sequences are started by the scene by name: "RevealPathSlowly" shows the
// final path fading in under its camera while Zad waits, "StopSlidingSlowly" stops a slide with a
// bigger push back and gives control back a moment later.
class IcePuzzleController final : public engine::Component {
public:
    static constexpr std::string_view SlideSound = "LV_05_TOWER_SNOW_SLIDE_LOOP";
    static constexpr std::string_view TeleportSound = "LV_05_TOWER_TELEPORT_PLATE_01";
    static constexpr const char* HeroKey = "icepuzzle";
    static constexpr float RevealWait = 2.0f;
    static constexpr float RevealStep = 0.003f; // of the path's alpha, per frame
    static constexpr float SlowStopSeconds = 0.4f;

    engine::Vector3 playerPosToResetPhase1;
    engine::Vector3 playerPosToResetPhase2;
    engine::Vector3 playerPosToResetPhase3;
    std::string smokeEffect;
    engine::Ref<engine::Object> path;
    engine::Ref<engine::Object> collidersBeforePath;
    engine::Ref<engine::Object> collidersAfterPath;
    engine::Ref<engine::Object> pathCamera; // switched on while the path fades in
    float startDelay = 0.5f;                // the hero is taken this long after the start

    // Bound by the scene to its rocks, mirrors, stay zones, section markers, gaps and the path.
    void StopSlidingMirror();
    void StopSliding();
    void StopSlidingOnStay();
    void PlayerOnPhase1() { slide.OnPhase3(false); }
    void PlayerOnPhase3() { slide.OnPhase3(true); }
    void UnlockFinalPath();
    void ResetPlayer();
    void ResetPlayerCurrentPhase();
    void ChangePhase(int newPhase) { slide.ChangePhase(newPhase); }

    const IceSlide& Slide() const { return slide; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnDeactivate() override;

private:
    engine::Routine TakeHero();
    engine::Routine RevealPath();
    engine::Routine SlowStop();
    void EndReveal();
    void CommonStop();
    void EnableAnimator(bool enabled) const;
    void StopSound();
    // Stops his slide and roll and sounds the teleport, before he is put back.
    void StopHeroForReset();
    void PutBack(engine::Vector3 at);
    engine::Rigidbody2D* Body() const;

    engine::Ref<engine::Object> player; // the hero's object
    float initialSpeed = 0.0f;
    IceSlide slide;
    engine::RoutineSlot takeHero;
    engine::RoutineSlot reveal;
    engine::RoutineSlot slowStop;
    HeroHold revealHold{HeroKey};
};
