#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "puzzles/rooms/ice/IceSlide.h"
#include <string>
#include <string_view>

namespace engine {
class Object;
class Rigidbody2D;
} // namespace engine
class PlayerController;

// The ice room, on the ice area's trigger: moving on the ice makes Zad slide on, faster and without
// steering, until a rock, a mirror, a stay zone or the ice's edge stops him; falls put him back at
// his section's start.
class IcePuzzleController final : public engine::Component {
public:
    static constexpr std::string_view SlideSound = "LV_05_TOWER_SNOW_SLIDE_LOOP";
    static constexpr std::string_view TeleportSound = "LV_05_TOWER_TELEPORT_PLATE_01";

    engine::Vector3 playerPosToResetPhase1;
    engine::Vector3 playerPosToResetPhase2;
    engine::Vector3 playerPosToResetPhase3;
    std::string smokeEffect;
    engine::Ref<engine::Object> path;
    engine::Ref<engine::Object> collidersBeforePath;
    engine::Ref<engine::Object> collidersAfterPath;
    float startDelay = 0.5f; // the hero is taken this long after the start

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
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnDeactivate() override;

private:
    engine::Routine TakeHero();
    void CommonStop();
    void EnableAnimator(bool enabled) const;
    void StopSound();
    void PutBack(engine::Vector3 at);
    engine::Rigidbody2D* Body() const;

    engine::Ref<PlayerController> player;
    float initialSpeed = 0.0f;
    IceSlide slide;
    engine::RoutineSlot takeHero;
};
