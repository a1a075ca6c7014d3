#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "foundation/core/KeyHold.h"
#include <memory>

namespace engine {
class AudioSource;
class Camera;
} // namespace engine
class GameData;

// Steers the viewfinder with the hero's movement input, kept inside the screen, while the hero
// himself stands held.
class PhotoCameraMovements final : public engine::Component {
public:
    engine::Ref<engine::AudioSource> movementAudio;
    engine::Vector2 size{2.0f, 2.0f}; // the frame kept inside the screen, in world units
    engine::Ref<engine::Camera> camera;
    float movementSpeed = 4.0f;
    std::shared_ptr<GameData> gameData;
    bool playerReady = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

private:
    engine::Routine WaitForHero();
    void setUpGlass();

    KeyHold hold{"photocameramovement"};
};
