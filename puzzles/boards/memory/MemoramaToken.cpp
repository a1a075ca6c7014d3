/*
 * Turns one token between its back and its face and keeps its flags, sprite, collider and width in
 * step. Rotate and Restart set the flags at once and leave the picture to the Flip routine, so a
 * check made during the animation already sees the new state. RotatePieceWithoutAnimation and
 * OnDeactivate stop a running flip and settle the token directly.
 */
#include "puzzles/boards/memory/MemoramaToken.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include <algorithm>
#include <cmath>

void MemoramaToken::OnCreate() {
    if (!renderer)
        renderer = engine::Ref<engine::SpriteRenderer>(GetObject().GetComponent<engine::SpriteRenderer>());
    if (!boxCollider2D)
        boxCollider2D = engine::Ref<engine::BoxCollider2D>(GetObject().GetComponent<engine::BoxCollider2D>());
    // Taken before any flip, as the scale read in the middle of one would be too narrow.
    faceWidth = std::abs(GetTransform().LocalScale().x);
}

void MemoramaToken::Show(bool up) {
    if (engine::SpriteRenderer* look = renderer.Get()) look->sprite = up ? revealSprite : behindSprite;
    // Only a face-down token takes clicks.
    if (engine::BoxCollider2D* area = boxCollider2D.Get()) area->SetEnabled(!up);
}

void MemoramaToken::Rotate() {
    // During the flip the collider is still enabled, so canRotate is what turns away a second
    // click.
    if (!GetObject().ActiveInHierarchy() || !canRotate) return;
    TowerRoomStart::PlaySound("LV_OO_TOWER_PUZZLE_PICK_UP");
    isRotated = true;
    canRotate = false;
    flipRoutine = StartRoutine(Flip(true));
}

void MemoramaToken::Restart() {
    if (!GetObject().ActiveInHierarchy() || canRotate) return;
    isRotated = false;
    canRotate = true;
    flipRoutine = StartRoutine(Flip(false));
}

// The token turns over edge-on: it narrows to nothing and widens again showing its other face.
engine::Routine MemoramaToken::Flip(bool up) {
    engine::Transform& self = GetTransform();
    const engine::Vector3 scale = self.LocalScale();
    const float width = faceWidth;
    float elapsed = 0.0f;
    bool turned = false;
    while (elapsed < FlipSeconds) {
        elapsed += engine::Time::DeltaTime();
        const float t = std::min(elapsed / FlipSeconds, 1.0f);
        // The sprite changes once, when the width is near zero. With 0.3 seconds in all, 0.075
        // gives t = 0.25 and half width, 0.15 gives zero, and 0.225 gives half width again.
        if (!turned && t >= 0.5f) {
            if (engine::SpriteRenderer* look = renderer.Get())
                look->sprite = up ? revealSprite : behindSprite;
            turned = true;
        }
        self.SetLocalScale({width * std::abs(1.0f - 2.0f * t), scale.y, scale.z});
        co_await engine::NextFrame{};
    }
    self.SetLocalScale({width, scale.y, scale.z});
    Show(up);
}

void MemoramaToken::RotatePieceWithoutAnimation() {
    flipRoutine.Stop();
    isRotated = true;
    canRotate = false;
    Show(true);
}

// A flip cut short would leave the token narrow, so the full width is put back along with the
// face-down state.
void MemoramaToken::OnDeactivate() {
    flipRoutine.Stop();
    isRotated = false;
    canRotate = true;
    engine::Transform& self = GetTransform();
    const engine::Vector3 scale = self.LocalScale();
    self.SetLocalScale({faceWidth, scale.y, scale.z});
    Show(false);
}
