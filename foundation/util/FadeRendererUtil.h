#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

// Pops or fades one sprite's alpha, per drawn frame on game time. Does nothing while no sprite is set.
class FadeRendererUtil : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> rend;
    engine::Color startColor = engine::Color::White(); // taken on start, or by SetTarget

    void PopIn();
    void PopOut();
    // Linear from the start alpha to 0.
    void FadeOut(float duration);
    // Eases out towards the start alpha and ends on startColor exactly.
    void FadeIn(float duration);
    void SetTarget(engine::SpriteRenderer* target);

protected:
    void OnStart() override;

private:
    engine::Routine FadeOutRoutine(float duration);
    engine::Routine FadeInRoutine(float duration);
};
