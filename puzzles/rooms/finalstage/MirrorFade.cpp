/*
 * Fades a mirror in by sharing one growing amount among its renderers, which Reveal copies onto
 * their colours once a frame until the amount reaches 1.
 */
#include "puzzles/rooms/finalstage/MirrorFade.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include <algorithm>

void MirrorFade::Frame(std::span<float> alphas) {
    if (Done()) return;
    if (alphas.empty()) {
        lerpAmount = 1.0f;
        return;
    }
    // With three renderers the first frame gives 0, 0.006 and 0.012, and the next starts at 0.018.
    // The amount can pass 1 within a frame, hence the clamp.
    for (float& alpha : alphas) {
        alpha = std::clamp(lerpAmount, 0.0f, 1.0f);
        lerpAmount += Step;
    }
}

engine::Routine MirrorFade::Reveal(engine::Ref<engine::Object> view, engine::Ref<engine::Object> mirror,
                                   std::vector<engine::Ref<engine::SpriteRenderer>> renderers, float depth) {
    if (engine::Object* camera = view.Get()) {
        if (const engine::Object* glass = mirror.Get()) {
            const engine::Vector3 at = glass->transform.Position();
            camera->transform.SetPosition({at.x, at.y, depth});
        }
        camera->SetActive(true);
    }
    std::vector<float> alphas(renderers.size());
    while (!Done()) {
        Frame(alphas);
        for (std::size_t i = 0; i < alphas.size(); ++i)
            if (engine::SpriteRenderer* look = renderers[i].Get()) look->color.a = alphas[i];
        if (!Done()) co_await engine::NextFrame{};
    }
}
