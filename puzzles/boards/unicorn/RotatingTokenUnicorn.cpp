/*
 * Flips a token between blue and purple, and after it each token found around it. OnStart starts
 * FindNeighbours, which fills neighbourTokens by raycast; RotateNeighboursAndSelf then plays the
 * tween and the flip on the token itself and on that list, one neighbour at a time. isBlue holds
 * the colour that IsInRightColor judges, and Flip and Reset change it together with the sprite.
 */
#include "puzzles/boards/unicorn/RotatingTokenUnicorn.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/tween/TweenUtilities.h"
#include <algorithm>

void RotatingTokenUnicorn::OnCreate() {
    if (!renderer) renderer = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
    if (!boxCollider) boxCollider = engine::Ref<engine::BoxCollider2D>(GetComponent<engine::BoxCollider2D>());
    if (!tween) tween = engine::Ref<TweenUtilities>(GetComponent<TweenUtilities>());
    if (const engine::SpriteRenderer* look = renderer.Get()) startSprite = look->sprite;
    // A token with no start sprite counts as not blue.
    isBlue = startSprite && startSprite == blueSprite;
}

void RotatingTokenUnicorn::OnStart() {
    if (engine::BoxCollider2D* area = boxCollider.Get()) area->isTrigger = false;
    search = StartRoutine(FindNeighbours());
}

// The rays start a step away from the middle on each side and corner, so they never meet the
// token's own collider.
engine::Routine RotatingTokenUnicorn::FindNeighbours() {
    co_await engine::WaitForSeconds{SearchDelay};
    const engine::Vector3 at = GetTransform().Position();
    const engine::Vector2 middle{at.x, at.y};
    const engine::Vector2 directions[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0},
                                          {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (const engine::Vector2 direction : directions) {
        const engine::Vector2 from{middle.x + direction.x * centerOffset,
                                   middle.y + direction.y * centerOffset};
        const engine::RaycastHit2D hit = engine::Physics2D::Raycast(from, direction, rayRange, layerMask);
        if (!hit) continue;
        // Each collider hit is recorded here, before the tag and component checks narrow down the
        // neighbours.
        raycastList.emplace_back(hit.collider);
        engine::Object& other = hit.collider->GetObject();
        if (!other.CompareTag(NeighbourTag)) continue;
        RotatingTokenUnicorn* token = other.GetComponent<RotatingTokenUnicorn>();
        if (!token || token == this) continue;
        // Two rays can meet the same token; listed twice, it would be flipped twice and end in its
        // old colour.
        const bool known =
            std::any_of(neighbourTokens.begin(), neighbourTokens.end(),
                        [token](const engine::Ref<RotatingTokenUnicorn>& n) { return n.Get() == token; });
        if (!known) neighbourTokens.emplace_back(token);
    }
}

void RotatingTokenUnicorn::RotateNeighboursAndSelf() {
    if (isRotating) return;
    // Stays set until the last neighbour has flipped, so further calls during the sequence are
    // ignored.
    isRotating = true;
    rotation = StartRoutine(Rotate());
}

engine::Routine RotatingTokenUnicorn::Rotate() {
    PlayTween();
    co_await engine::WaitForSeconds{FlipDelay};
    Flip();
    if (!neighbourTokens.empty()) {
        co_await engine::WaitForSeconds{NeighboursDelay};
        for (const engine::Ref<RotatingTokenUnicorn>& neighbour : neighbourTokens) {
            // PlayTween and Flip are called directly, so a neighbour does not pass the flip on to
            // its own neighbours. The reference is read again after the wait because the token may
            // be gone by then. With 3 neighbours the sequence waits four times FlipDelay plus one
            // NeighboursDelay.
            if (RotatingTokenUnicorn* token = neighbour.Get()) token->PlayTween();
            co_await engine::WaitForSeconds{FlipDelay};
            if (RotatingTokenUnicorn* token = neighbour.Get()) token->Flip();
        }
    }
    isRotating = false;
}

void RotatingTokenUnicorn::PlayTween() {
    if (TweenUtilities* press = tween.Get(); press && !press->tweens.empty()) press->TweenSingle(0);
}

void RotatingTokenUnicorn::Flip() {
    const bool wasBlue = isBlue;
    isBlue = !isBlue;
    if (engine::SpriteRenderer* look = renderer.Get()) look->sprite = wasBlue ? purpleSprite : blueSprite;
}

bool RotatingTokenUnicorn::IsInRightColor() const {
    // Any value of correctColor other than Blue asks for a token that is not blue.
    return correctColor == CorrectColor::Blue ? isBlue : !isBlue;
}

void RotatingTokenUnicorn::Reset() {
    if (engine::SpriteRenderer* look = renderer.Get()) look->sprite = startSprite;
    // Worked out as in OnCreate, so that the state matches the restored sprite.
    isBlue = startSprite && startSprite == blueSprite;
    GetTransform().SetRotation(engine::Quaternion::Identity());
}
