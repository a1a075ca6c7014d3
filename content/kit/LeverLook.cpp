/*
 * Picks a lever's standing or pulled picture late in each frame from the tilt of its handle.
 */
#include "content/kit/LeverLook.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include <algorithm>

namespace content {

void LeverLook::OnLateFrame() {
    engine::SpriteRenderer* shown = look.Get();
    const engine::Object* swinging = handle.Get();
    if (!shown || !swinging) return;
    const float angle = swinging->transform.LocalEulerAngles().z; // 0..360
    // Folds the angle so both directions count alike: 335 becomes 25 and passes a throw of 20,
    // while 340 becomes 20 and does not.
    const bool swung = std::min(angle, 360.0f - angle) > halfThrow;
    const std::shared_ptr<engine::Sprite>& picture = swung ? pulled : standing;
    if (shown->sprite != picture) shown->sprite = picture;
}

} // namespace content
