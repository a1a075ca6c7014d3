#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "player/HeroHold.h"

namespace engine {
class Animator;
class ParticleSystem;
class Object;
} // namespace engine

// The statue where the game is written to its slot; on a resume it puts the hero in front of it.
class SavePoint final : public engine::Component {
public:
    static constexpr const char* HeroKey = "SavingPoint";
    static constexpr const char* SaveSound = "LV_00_SAVE_POINT";
    static constexpr float CameraSeconds = 1.5f;
    static constexpr float WriteSeconds = 0.1f;
    static constexpr float LightSeconds = 2.0f;
    static constexpr float StartDelay = 0.05f;

    int index = 0; // unique per scene
    engine::Vector3 spawnPosition{0.0f, 0.0f, 0.0f};
    bool isOnTower = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleSystem> activationParticles;
    engine::Ref<engine::Object> cameraObject;

    static inline engine::Event<int> OnSavePointChanged;
    // A resume at a save point is pending: set by the title, cleared once the hero stands here.
    static inline bool isPointActive = false;

    void Activate();
    void SpawnPlayer();
    void SetGraphics(int newPointindex);
    // The last activation's write; false when it failed or was refused (a developer record).
    bool LastSaveSucceeded() const { return lastSaveSucceeded; }

protected:
    void OnStart() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    engine::Routine StartUp();
    engine::Routine ActivationSequence();
    void ReleaseHero();
    bool IsActiveScene(const std::string& sceneName) const;

    engine::Subscription savePointChanged;
    engine::RoutineSlot activation;
    HeroHold hold{HeroKey};
    bool menusHidden = false;
    bool lastSaveSucceeded = false;
};
