/*
 * Moves a block cell by cell while it is carried. ActivateToken picks it up and puts down a
 * carried sibling; physics steps keep the four canMove flags current by raycasts, and OnFrame
 * turns the hero's movement direction into a step through an open side. isMoving lets one step
 * finish before the next begins. Both ways of putting down meet in PutDown, which undoes what the
 * pick-up changed, and switching the object off returns the block to its starting cell.
 */
#include "puzzles/boards/cowchicken/PieceCowNChicken.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/tween/TweenUtilities.h"
#include "player/InputController.h"
#include "puzzles/boards/common/PuzzleWindow.h"
#include "puzzles/boards/cowchicken/CowChickenRules.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"

namespace {

constexpr engine::Vector3 UnitScale{1.0f, 1.0f, 1.0f};

// Like PlayEntry, does nothing without a tween component or when the entry does not exist, so a
// block may go without animation.
void StopEntry(TweenUtilities* tween, std::size_t index) {
    if (tween && index < tween->tweens.size()) tween->tweens[index].StopTween();
}

void PlayEntry(TweenUtilities* tween, int index) {
    if (tween && index < static_cast<int>(tween->tweens.size())) tween->TweenSingle(index);
}

} // namespace

void PieceCowNChicken::TakeInput() {
    // Looked up only while the reference is empty; OnFrame repeats the call, so an input hub that
    // appears later is still found.
    if (!inputController) inputController = engine::Ref<InputController>(PuzzleWindow::Input());
}

void PieceCowNChicken::OnActivate() {
    TakeInput();
}

void PieceCowNChicken::OnStart() {
    hitUp.resize(rayOffsetUp.size());
    hitDown.resize(rayOffsetDown.size());
    hitLeft.resize(rayOffsetLeft.size());
    hitRight.resize(rayOffsetRight.size());
    if (!tween) tween = engine::Ref<TweenUtilities>(GetComponent<TweenUtilities>());
    if (!polygonCollider)
        polygonCollider = engine::Ref<engine::PolygonCollider2D>(GetComponent<engine::PolygonCollider2D>());
    if (!rend) rend = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
    if (engine::PolygonCollider2D* collider = polygonCollider.Get()) collider->isTrigger = false;
    // The position at start is the cell that OnDeactivate returns the block to, and started marks
    // it as known.
    targetPos = GetTransform().Position();
    startPos = targetPos;
    started = true;
}

void PieceCowNChicken::TestSide(const std::vector<engine::Vector2>& offsets,
                                std::vector<engine::RaycastHit2D>& hits, engine::Vector2 along,
                                bool& open) const {
    // A side without rays keeps its flag, so it stays open or closed as it was set.
    if (offsets.empty()) return;
    // The offsets can change after OnStart sized the hit lists, and the loop below writes by
    // index.
    if (hits.size() != offsets.size()) hits.resize(offsets.size());
    const engine::Vector3 at = GetTransform().Position();
    std::vector<CowChickenRules::RayHit> first;
    first.reserve(offsets.size());
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const engine::Vector2 origin{at.x + offsets[i].x, at.y + offsets[i].y};
        hits[i] = engine::Physics2D::Raycast(origin, along, CowChickenRules::RayLength, layerMask);
        const engine::Collider2D* collider = hits[i].collider;
        // Only a collider with the block tag closes a side; anything else on the layer mask is
        // recorded as Other and leaves it open.
        first.push_back(!collider                        ? CowChickenRules::RayHit::Nothing
                        : collider->CompareTag(BlockTag) ? CowChickenRules::RayHit::Block
                                                         : CowChickenRules::RayHit::Other);
    }
    open = CowChickenRules::SideOpen(first, open);
}

void PieceCowNChicken::OnPhysicsStep() {
    TestSide(rayOffsetUp, hitUp, {0.0f, 1.0f}, canMoveUp);
    TestSide(rayOffsetDown, hitDown, {0.0f, -1.0f}, canMoveDown);
    TestSide(rayOffsetLeft, hitLeft, {-1.0f, 0.0f}, canMoveLeft);
    TestSide(rayOffsetRight, hitRight, {1.0f, 0.0f}, canMoveRight);
}

void PieceCowNChicken::OnFrame() {
    TakeInput();
    // A step in progress ignores input. Holding a direction therefore gives one full step after
    // another, each starting from a finished position.
    if (!isActivated || isMoving || !GetObject().ActiveInHierarchy()) return;
    HeroControl* hero = HeroControl::Current();
    if (!hero) return;
    const engine::Vector2 input = hero->MovementDirection();
    const std::optional<CowChickenRules::Side> side = CowChickenRules::Push(
        input.x, input.y, {canMoveUp, canMoveDown, canMoveLeft, canMoveRight}, deadZone);
    if (!side) return;
    const CowChickenRules::Offset dir = CowChickenRules::Direction(*side);
    moveRoutine = StartRoutine(SmoothLerp({dir.x, dir.y, 0.0f}));
}

// Slides the block one cell over StepSeconds. From x = 0 to the right the target is 0.58; after
// 0.175 s the fraction is 0.5 and the block stands at 0.29.
engine::Routine PieceCowNChicken::SmoothLerp(engine::Vector3 dir) {
    isMoving = true;
    TowerRoomStart::PlaySound(StepSound);
    // The carry tween is stopped and the scale reset, so the block slides at its normal size.
    StopEntry(tween.Get(), 0);
    GetTransform().SetLocalScale(UnitScale);
    const engine::Vector3 start = GetTransform().Position();
    targetPos = start + dir * CowChickenRules::StepLength;
    float elapsed = 0.0f;
    while (elapsed < CowChickenRules::StepSeconds) {
        GetTransform().SetPosition(start + (targetPos - start) * CowChickenRules::StepFraction(elapsed));
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    // The loop ends without drawing fraction 1, so the exact target is set here; otherwise each
    // step would fall short and the error would add up.
    GetTransform().SetPosition(targetPos);
    // A block put down during its step still finishes the slide, but must not start the carry
    // tween again.
    if (isActivated) PlayEntry(tween.Get(), 0);
    isMoving = false;
}

void PieceCowNChicken::ActivateToken() {
    // The siblings include this block itself: picking up one already carried first puts it down,
    // so its sorting order is not raised twice.
    if (engine::Object* parent = GetObject().Parent())
        for (engine::Transform* sibling : parent->transform.Children())
            if (PieceCowNChicken* other = sibling->GetObject().GetComponent<PieceCowNChicken>();
                other && other->isActivated)
                other->DeactiateTokenWithoutSound();
    isActivated = true;
    if (engine::PolygonCollider2D* collider = polygonCollider.Get()) collider->SetEnabled(false);
    PlayEntry(tween.Get(), 0);
    if (engine::SpriteRenderer* sprite = rend.Get()) ++sprite->sortingOrder;
    eventWhenSelected.Invoke();
    // Drops a subscription still waiting from an earlier pick-up, so the delay counts from this
    // one.
    actionPerformed.Stop();
    if (GetObject().ActiveInHierarchy()) actionPerformed = StartRoutine(SubscribeToActionPerformed());
    TowerRoomStart::PlaySound(PickSound);
}

engine::Routine PieceCowNChicken::SubscribeToActionPerformed() {
    // The wait keeps the press that picked the block up from putting it down as well.
    co_await engine::WaitForSeconds{CowChickenRules::PutDownDelaySeconds};
    TakeInput();
    if (InputController* input = inputController.Get())
        putDownBinding = input->ActionPerformed.Subscribe([this] { DeActivateToken(); });
}

void PieceCowNChicken::DeActivateToken() {
    PutDown(true);
}

void PieceCowNChicken::DeactiateTokenWithoutSound() {
    PutDown(false);
}

void PieceCowNChicken::PutDown(bool withSound) {
    // Only a carried block is put down: a second put-down would sink its sprite under the board.
    putDownBinding.Release();
    // The binding is released before this test because the delayed subscription can arrive after
    // the block was already put down; the next press then only removes it.
    if (!isActivated) return;
    isActivated = false;
    if (engine::PolygonCollider2D* collider = polygonCollider.Get()) collider->SetEnabled(true);
    GetTransform().SetLocalScale(UnitScale);
    // Balances the increment in ActivateToken, so the order returns to its value before the
    // pick-up.
    if (engine::SpriteRenderer* sprite = rend.Get()) --sprite->sortingOrder;
    eventWhenDeselect.Invoke();
    StopEntry(tween.Get(), 0);
    if (withSound) TowerRoomStart::PlaySound(PickSound);
}

void PieceCowNChicken::MovePointerToPiece(engine::Transform& pointer) const {
    // Copies the local position, so the pointer meets the block only if both are placed in the
    // same parent space.
    pointer.SetLocalPosition(GetTransform().LocalPosition());
}

void PieceCowNChicken::OnDeactivate() {
    // Runs first, while isActivated still tells that collider, sprite order and listeners need the
    // put-down; it makes no sound.
    if (isActivated) DeactiateTokenWithoutSound();
    // Without this stop, a pick-up less than half a second old could still bind the action button
    // for a block that is switched off.
    actionPerformed.Stop();
    moveRoutine.Stop();
    // The stopped routine never reaches its own reset, and a leftover true would make OnFrame
    // refuse every later step.
    isMoving = false;
    putDownBinding.Release();
    if (!started) return; // its starting cell is not known yet
    if (engine::PolygonCollider2D* collider = polygonCollider.Get()) collider->isTrigger = true;
    GetTransform().SetPosition(startPos);
}
