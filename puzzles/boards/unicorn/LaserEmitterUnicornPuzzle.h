#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "puzzles/boards/unicorn/UnicornLaserRules.h"
#include <memory>

namespace engine {
class LineRenderer;
class Sprite;
class SpriteRenderer;
} // namespace engine

// A laser emitter on a unicorn board: lit, it shoots along its right axis; a beam on an unlit
// emitter lights it in turn. A click turns it a quarter turn.
class LaserEmitterUnicornPuzzle final : public engine::Component {
public:
    static constexpr float BeamStart = 0.5f;
    static constexpr float BeamLength = 5.0f;
    static constexpr float TurnSeconds = 0.35f;
    static constexpr float TurnDegrees = 90.0f;

    int layerToCollide = ~0;
    std::shared_ptr<engine::Sprite> offSprite;
    std::shared_ptr<engine::Sprite> onSprite;
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Vector3 targetRotation;
    bool isCustomColor = false;
    engine::Quaternion originalRot;
    // Its place in the chain: lit, start emitter, turning, and the emitters it feeds and is fed by.
    LaserLink link;

    bool IsLit() const { return link.enabled; }
    bool IsInteracting() const { return link.isInteracting; }
    // A click: a quarter turn, unless it is turning already.
    void Interact();
    void ChangeLaserColor(engine::Color colour);

protected:
    void OnStart() override;
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    engine::Routine Turn(float fromZ, float toZ);
    void ShowLook();
    void SetBeamEnd(engine::Vector3 local);

    engine::RoutineSlot turning;
};
