/*
 * Handles one token's clicks and its look. The working value is kept in turn, and
 * changeDirectionClockWise is copied from it after a flip or a reset. Whether the bird is shown
 * decides the rest: while it is hidden, OnFrame allows clicks and restores the normal sprite, and
 * during a flight StartTuraco and a trigger contact paint the token blue.
 */
#include "puzzles/boards/turaco/TuracoPuzzleToken.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManagerController.h"
#include "puzzles/boards/common/PointerInteractuable.h"
#include "puzzles/boards/turaco/TuracoMovement.h"

namespace {

void Play(const char* id) {
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(id);
}

} // namespace

void TuracoPuzzleToken::OnStart() {
    if (!renderer)
        renderer =
            engine::Ref<engine::SpriteRenderer>(GetObject().GetComponentInChildren<engine::SpriteRenderer>());
    if (!pointerInteractuable) {
        PointerInteractuable* tappable = GetComponent<PointerInteractuable>();
        // The clickable part may sit on the first child instead of the token itself.
        if (!tappable && GetTransform().ChildCount() > 0)
            tappable = GetTransform().GetChild(0)->GetObject().GetComponent<PointerInteractuable>();
        pointerInteractuable = engine::Ref<PointerInteractuable>(tappable);
    }
    canCheckPointer = static_cast<bool>(pointerInteractuable);
    // Taken before any flip, this is the turn whose sprite OnDeactivate goes back to.
    defaultDirection = changeDirectionClockWise;
    turn = TuracoTokenTurn(changeDirectionClockWise);
}

bool TuracoPuzzleToken::BirdShown() const {
    const TuracoMovement* bird = turaco.Get();
    return bird && bird->GetObject().ActiveInHierarchy();
}

void TuracoPuzzleToken::ShowNormal(bool clockWise) {
    if (engine::SpriteRenderer* look = renderer.Get())
        if (const auto& sprite = clockWise ? normalSpriteRight : normalSpriteLeft) look->sprite = sprite;
}

void TuracoPuzzleToken::ShowBlue() {
    if (engine::SpriteRenderer* look = renderer.Get())
        if (const auto& sprite = changeDirectionClockWise ? blueSpriteRight : blueSpriteLeft)
            look->sprite = sprite;
}

void TuracoPuzzleToken::OnFrame() {
    const bool flying = BirdShown();
    // Also clears the blue left from the last flight, since this runs on each frame the bird is
    // hidden.
    if (!flying) ShowNormal(changeDirectionClockWise);
    if (PointerInteractuable* tappable = pointerInteractuable.Get()) tappable->canInteract = !flying;
}

void TuracoPuzzleToken::ChangeDirection() {
    if (isStartToken || isFinalToken) return;
    if (!turn.Flip(BirdShown())) return;
    Play("LV_00_ZAD_ACTION_01");
    changeDirectionClockWise = turn.ClockWise();
}

void TuracoPuzzleToken::StartTuraco() {
    TuracoMovement* bird = turaco.Get();
    if (!isStartToken || !bird || BirdShown()) return;
    Play("LV_00_ZAD_ACTION_02");
    bird->currentDir = direction;
    engine::Vector3 at = GetTransform().Position();
    at.z = 0.0f;
    bird->GetTransform().SetPosition(at);
    // Comes after the heading and place are set, so the bird does not appear at its old position;
    // from then on BirdShown blocks another start and a flip.
    bird->GetObject().SetActive(true);
    ShowBlue();
}

void TuracoPuzzleToken::OnTriggerEnter2D(engine::Collider2D& other) {
    // The start token is left out because StartTuraco has already turned it blue.
    if (!isStartToken && other.GetObject().CompareTag("Player") &&
        other.GetObject().GetComponent<TuracoMovement>())
        ShowBlue();
}

void TuracoPuzzleToken::OnDeactivate() {
    turn.Reset();
    changeDirectionClockWise = turn.ClockWise();
    ShowNormal(defaultDirection);
}
