#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class BoxCollider2D;
class Object;
class SpriteRenderer;
} // namespace engine

// A landmark a photo quest asks for. It makes the quest's save record on its first activation and,
// when hidden, stays out of the camera's sight until the magnifying glass reveals it.
class PhotoLandmark final : public engine::Component {
public:
    int id = 0;
    engine::Ref<engine::BoxCollider2D> colliderObj;
    engine::Ref<engine::Object> colliderCamera; // tagged "VisibleForCamera", named as the quest asks
    engine::Ref<engine::Object> colliderGlass;
    engine::Ref<engine::Object> vCamHighlight;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    bool revealWithGlass = false;
    bool isCompleted = false;

    void RevealLandmark();

protected:
    void OnActivate() override;

private:
    engine::Routine Reveal();
    void ShowPlainly();
};
