#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <memory>

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
class Sprite;
} // namespace engine

// One face-down token of a memory board; its partner is set in the scene.
class MemoramaToken final : public engine::Component {
public:
    static constexpr float FlipSeconds = 0.3f;

    engine::Ref<MemoramaToken> pair;
    bool isRotated = false;
    std::shared_ptr<engine::Sprite> behindSprite;
    std::shared_ptr<engine::Sprite> revealSprite;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    engine::Ref<engine::SpriteRenderer> renderer;
    bool canRotate = true;
    engine::RoutineSlot flipRoutine;

    // The token's click: face up, with the pick-up sound.
    void Rotate();
    // Face down again, with the flip.
    void Restart();
    // Locked face up at once.
    void RotatePieceWithoutAnimation();

protected:
    void OnCreate() override;
    void OnDeactivate() override;

private:
    engine::Routine Flip(bool up);
    void Show(bool up);
    float faceWidth = 1.0f;
};
