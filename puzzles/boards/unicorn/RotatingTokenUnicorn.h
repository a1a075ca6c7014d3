#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <memory>
#include <vector>

namespace engine {
class BoxCollider2D;
class Collider2D;
class Sprite;
class SpriteRenderer;
} // namespace engine
class TweenUtilities;

// A two-coloured board token: a click flips it between blue and purple, and then each token that
// stands next to it, one after the other. Its neighbours are found once, by short rays round it.
class RotatingTokenUnicorn final : public engine::Component {
public:
    enum class CorrectColor { Blue = 0, Purple = 1 };
    static constexpr const char* NeighbourTag = "Token";
    static constexpr float SearchDelay = 0.1f;
    static constexpr float FlipDelay = 0.05f;
    static constexpr float NeighboursDelay = 0.1f;

    CorrectColor correctColor = CorrectColor::Blue;
    float rayRange = 0.5f;
    float centerOffset = 1.0f;
    std::shared_ptr<engine::Sprite> blueSprite;
    std::shared_ptr<engine::Sprite> purpleSprite;
    int layerMask = ~0;
    std::vector<engine::Ref<RotatingTokenUnicorn>> neighbourTokens;
    std::vector<engine::Ref<engine::Collider2D>> raycastList;
    engine::Ref<engine::BoxCollider2D> boxCollider; // the one on this object when unset
    engine::Ref<engine::SpriteRenderer> renderer;   // the one on this object when unset
    std::shared_ptr<engine::Sprite> startSprite;
    engine::Ref<TweenUtilities> tween; // its first entry is the flip's press effect
    bool isBlue = false;
    bool isRotating = false;

    void RotateNeighboursAndSelf();
    bool IsInRightColor() const;
    void Reset();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine FindNeighbours();
    engine::Routine Rotate();
    void PlayTween();
    void Flip();

    engine::RoutineSlot search;
    engine::RoutineSlot rotation;
};
