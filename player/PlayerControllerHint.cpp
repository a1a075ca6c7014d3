/*
 * Runs the hero's staged moments: the hint bubble over him, sitting, scripted walks, respawning,
 * the surprise, showing an item, and the jump to the house scene. Public calls mostly start a
 * routine that changes something, waits, then undoes it. The bubble parts share one object,
 * picture and text, so whichever call comes last decides what is seen. Sequences that take a hold
 * must release it on each way out, and ReleaseSequenceKeys does so for routines that were cut
 * short. References are fetched again after a wait, because their objects may have gone meanwhile.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/GameController.h"
#include "foundation/core/SceneController.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/util/ShowObject.h"
#include "items/catalogue/ItemData.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "player/movement/Movement.h"
#include <string>

namespace {

constexpr int hiddenItemId = 251; // items that never show in the bubble
constexpr float itemBubbleSeconds = 2.0f;
constexpr float bagHintAfterItemSeconds = 1.0f;
constexpr float bagHintDelaySeconds = 1.5f;
constexpr float bagHintShowSeconds = 5.0f;
constexpr float bagHintPictureScale = 1.7f;
constexpr float movementHintDelaySeconds = 1.0f;
constexpr float fullBagSeconds = 2.0f;
constexpr float cantOpenSeconds = 0.8f;
constexpr float shadowFadeSeconds = 0.2f;
// Serves as both the length of the body's move and the wait before the collider returns, so the
// two end together.
constexpr float standUpSeconds = 0.3f;
// Feeds only the animator's walkSpeed; how fast he really travels follows from the distance and
// timeToMove.
constexpr float scriptedWalkSpeed = 0.75f;
constexpr float respawnPuffDelaySeconds = 0.2f;
constexpr float respawnSettleSeconds = 1.0f;
constexpr float surpriseDelaySeconds = 1.0f;
constexpr float surpriseShowSeconds = 2.0f;
constexpr float showItemDelaySeconds = 1.5f;

// Callers test the result for null each time and fetch it anew after a wait instead of keeping the
// pointer.
GameController* TheHub() {
    return GameController::Instance();
}

} // namespace

// A null item leaves the bubble exactly as it was. Otherwise the number is hidden, so a quantity
// from an earlier bubble does not linger, and the bubble stays up until something hides it.
void PlayerController::ShowDialog(std::shared_ptr<engine::Sprite> item, bool showTween) {
    if (!item) return;
    if (engine::ui::Image* picture = Hintsprite.Get()) picture->sprite = std::move(item);
    if (engine::ui::Text* text = HintText.Get()) text->GetObject().SetActive(false);
    Show(HintObject, true);
    if (TweenUtilities* tween = tweenHint.Get(); tween && showTween) tween->TweenAll();
}

// Here a null sprite is not refused: it replaces the picture and the bubble still opens. The
// quantity is printed as given, so 0 shows "0".
void PlayerController::ShowDialogWithQuantity(std::shared_ptr<engine::Sprite> item, int quantity) {
    if (engine::ui::Image* picture = Hintsprite.Get()) picture->sprite = std::move(item);
    if (engine::ui::Text* text = HintText.Get()) {
        text->text = std::to_string(quantity);
        text->GetObject().SetActive(true);
    }
    Show(HintObject, true);
}

// Puts the picture back to castorSprite, so a bubble opened later does not begin with the last
// item's picture.
void PlayerController::HideDialog() {
    Show(HintObject, false);
    if (engine::ui::Text* text = HintText.Get()) text->GetObject().SetActive(false);
    if (engine::ui::Image* picture = Hintsprite.Get()) picture->sprite = castorSprite;
}

// While canShowTutorialBag is set, the bag hint takes the place of the item bubble, even for the
// hidden item. Once it is clear, each new item replaces the one on show.
void PlayerController::ShowItemOnDialog(const ItemData& item) {
    if (canShowTutorialBag) {
        // Not kept in itemOnDialogRoutine: a later item bubble must not stop a bag hint.
        StartRoutine(BagTutorial());
        return;
    }
    if (item.id == hiddenItemId) return;
    // Without this stop, the earlier bubble's pending hide would close the new one. With items at
    // 0 s and 1.5 s, the second would vanish at 2 s, after only half a second.
    itemOnDialogRoutine.Stop();
    itemOnDialogRoutine = StartRoutine(ItemOnDialog(item.sprite));
}

engine::Routine PlayerController::ItemOnDialog(std::shared_ptr<engine::Sprite> sprite) {
    if (engine::ui::Image* picture = Hintsprite.Get()) picture->sprite = std::move(sprite);
    Show(HintObject, true);
    if (TweenUtilities* tween = tweenHint.Get()) tween->KillAll();
    co_await engine::WaitForSeconds{itemBubbleSeconds};
    HideDialog();
    // The flag was clear when ShowItemOnDialog started this routine, but it may have been set
    // during the wait, so it is read again. The hint then appears 2 + 1 + 1.5 = 4.5 seconds after
    // the item.
    if (!canShowTutorialBag) co_return;
    co_await engine::WaitForSeconds{bagHintAfterItemSeconds};
    StartRoutine(BagTutorial());
}

// Shows the bag button after 1.5 seconds and hides it 5 seconds later. The flag is cleared only at
// the end, so it stays set for the whole 6.5 seconds.
engine::Routine PlayerController::BagTutorial() {
    co_await engine::WaitForSeconds{bagHintDelaySeconds};
    ShowDialog(openBagButtonSprite, true);
    co_await engine::WaitForSeconds{bagHintShowSeconds};
    HideDialog();
    if (engine::ui::Image* picture = Hintsprite.Get())
        picture->GetObject().transform.SetLocalScale(
            {bagHintPictureScale, bagHintPictureScale, bagHintPictureScale});
    canShowTutorialBag = false;
}

void PlayerController::ShowMovementTutorial() {
    StartRoutine(MovementTutorial());
}

// The bubble has no time limit: it stays until ActionMovingZad fires. The subscription is made
// after the first second, so movement before the hint appears does not dismiss it.
engine::Routine PlayerController::MovementTutorial() {
    co_await engine::WaitForSeconds{movementHintDelaySeconds};
    ShowDialog(movementButtonSprite, true);
    if (InputController* hub = Hub())
        movementTutorial = hub->ActionMovingZad.Subscribe([this] { HideMovementTutorial(); });
}

void PlayerController::HideMovementTutorial() {
    HideDialog();
    // Ends the subscription, so the hint is dismissed once; otherwise every later movement would
    // close whatever bubble is open.
    movementTutorial.Release();
    if (GameController* hub = TheHub()) hub->tutorialMovementActive = false;
}

// Plays the full bag sound and uses the bag's own picture; the overload that takes a sprite is
// silent.
void PlayerController::ShakeFullBagDialog() {
    PlaySound("UI_MOCHILA_LLENA_04");
    StartRoutine(FullBagHint(bagSprite));
}

void PlayerController::ShakeFullBagDialog(std::shared_ptr<engine::Sprite> sprite) {
    StartRoutine(FullBagHint(std::move(sprite)));
}

engine::Routine PlayerController::FullBagHint(std::shared_ptr<engine::Sprite> sprite) {
    if (engine::ui::Image* picture = Hintsprite.Get()) picture->sprite = std::move(sprite);
    Show(HintObject, true);
    if (TweenUtilities* tween = tweenHint.Get()) tween->TweenAll();
    co_await engine::WaitForSeconds{fullBagSeconds};
    Show(HintObject, false);
    if (engine::ui::Image* picture = Hintsprite.Get()) picture->sprite = castorSprite;
}

// Calls made while the globe is up are dropped and do not extend it: calls at 0 s and 0.5 s still
// end at 0.8 s.
void PlayerController::ShowCantOpenSpecialObject() {
    if (alreadyShowing) return;
    StartRoutine(CantOpenSpecialObject());
}

engine::Routine PlayerController::CantOpenSpecialObject() {
    alreadyShowing = true;
    Show(globeNegateSpecialObjects, true);
    co_await engine::WaitForSeconds{cantOpenSeconds};
    Show(globeNegateSpecialObjects, false);
    alreadyShowing = false;
}

// Has no timer: the camera, the bubble and the disabled pause window and bag last until
// StopSadAnimation undoes them.
void PlayerController::StartSadAnimation() {
    if (GameController* hub = TheHub()) hub->DeactivatePauseWindowAndBag();
    Show(interactionCamera, true);
    Trigger("startSad");
    ShowDialog(sadDialog, true);
}

void PlayerController::StopSadAnimation() {
    if (GameController* hub = TheHub()) hub->ActivatePauseWindowAndBag();
    Show(interactionCamera, false);
    Trigger("stopSad");
    HideDialog();
}

// Leaves the collider off and the sitting hold taken until StandUpRoutine gives both back, so each
// call needs a later StandUp.
void PlayerController::SitDown() {
    if (engine::SortingGroup* group = foreGroundGroup.Get()) group->SetEnabled(true);
    if (engine::Collider2D* body2D = collider.Get()) body2D->SetEnabled(false);
    sitting.Hold(this);
    // The target colour is white with zero alpha, so fading back to white on standing up restores
    // the shadow.
    if (engine::Object* shadow = groundShadow.Get())
        if (engine::SpriteRenderer* sprite = shadow->GetComponent<engine::SpriteRenderer>())
            engine::Tweens::ColorTo(*sprite, engine::Color(1.0f, 1.0f, 1.0f, 0.0f), shadowFadeSeconds);
    Show(bodyShadow, true);
    // Clears a stand request still pending from before, which could otherwise end the sit as soon
    // as it begins.
    if (engine::Animator* own = animator.Get()) own->ResetTrigger("standTriggered");
    Trigger("sitTriggered");
}

void PlayerController::StandUp() {
    StartRoutine(StandUpRoutine());
}

engine::Routine PlayerController::StandUpRoutine() {
    if (engine::Object* shadow = groundShadow.Get())
        if (engine::SpriteRenderer* sprite = shadow->GetComponent<engine::SpriteRenderer>())
            engine::Tweens::ColorTo(*sprite, engine::Color::White(), shadowFadeSeconds);
    Show(bodyShadow, false);
    Trigger("standTriggered");
    // Without a body root there is nothing to settle; moving the hero himself to 0 would be wrong.
    if (body)
        engine::Tweens::LocalMove(*body, engine::Vector3(), standUpSeconds).SetEase(engine::Ease::InOutSine);
    // The collider and the hold come back only after the body has settled at its local zero, so he
    // cannot act or collide halfway up.
    co_await engine::WaitForSeconds{standUpSeconds};
    if (engine::SortingGroup* group = foreGroundGroup.Get()) group->SetEnabled(false);
    if (engine::Collider2D* body2D = collider.Get()) body2D->SetEnabled(true);
    sitting.Release();
    // SitDown does not switch this interface off; standing up turns it on whatever its state was.
    if (GameController* hub = TheHub()) {
        hub->ActivatePrincipalUI();
        hub->ActivatePauseWindowAndBag();
    }
}

void PlayerController::MoveCharacterToPosition(engine::Vector3 target, float timeToMove) {
    StartRoutine(MoveToPosition(target, timeToMove));
}

// Moves him in a straight line at even speed, setting the position directly. With timeToMove 2 and
// frames of 0.5 s, t goes 0.25, 0.5, 0.75, 1, and he arrives on the fourth step. Zero or negative
// times arrive at once.
engine::Routine PlayerController::MoveToPosition(engine::Vector3 target, float timeToMove) {
    walkingToPosition.Hold(this);
    engine::Animator* own = animator.Get();
    if (own) {
        own->SetFloat("walkSpeed", scriptedWalkSpeed);
        own->SetBool("walking", true);
        // Only x decides the facing: from x 5 to x 3 he is mirrored, while a purely vertical walk
        // keeps him unmirrored.
        const bool mirrored = target.x < GetTransform().Position().x;
        own->GetObject().transform.SetLocalScale({mirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
    }
    // Taken once, before the loop. Interpolating from the current position instead would make the
    // pace uneven.
    const engine::Vector3 start = GetTransform().Position();
    // A walk of no length arrives at once instead of dividing by zero.
    float t = timeToMove > 0.0f ? 0.0f : 1.0f;
    if (t >= 1.0f) GetTransform().SetPosition(target);
    while (t < 1.0f) {
        t += engine::Time::DeltaTime() / timeToMove;
        // The last step usually overshoots, for example 0.95 + 0.1 = 1.05; clamping it to 1 lands
        // him exactly on the target.
        GetTransform().SetPosition(engine::Vector3::Lerp(start, target, engine::Mathf::Clamp01(t)));
        co_await engine::NextFrame{};
    }
    if ((own = animator.Get())) {
        own->GetObject().transform.SetLocalScale({1.0f, 1.0f, 1.0f});
        own->SetFloat("walkSpeed", 0.0f);
        own->SetBool("walking", false);
    }
    // Matches the unmirrored scale set above, so he ends facing right whichever way he walked.
    if (::Movement* mover = movement.Get()) mover->ExternalChangeDirection(Enums::Direction::Right);
    walkingToPosition.Release();
}

void PlayerController::MovePlayer() {
    StartRoutine(MovePlayerRoutine());
}

// Without an object tagged RestarPosition nothing happens: no puff, no hold. Otherwise he is held
// for 1.2 seconds in all, with one puff where he leaves and one where he arrives.
engine::Routine PlayerController::MovePlayerRoutine() {
    resetPosition = engine::Ref<engine::Object>(GetRuntime().FindWithTag("RestarPosition"));
    if (!resetPosition) co_return;
    SpawnPuff(PuffParticule, GetTransform().Position() + engine::Vector3(0.0f, 0.5f, 0.0f));
    respawning.Hold(this);
    co_await engine::WaitForSeconds{respawnPuffDelaySeconds};
    // The point may have been destroyed during the wait. The hold is already taken by now, so this
    // exit must release it or he would stay locked.
    engine::Object* point = resetPosition.Get();
    if (!point) {
        respawning.Release();
        co_return;
    }
    GetTransform().SetPosition(point->transform.Position());
    SpawnPuff(PuffParticule, point->transform.Position());
    if (engine::Animator* own = animator.Get()) own->SetBool("facingUp", false);
    co_await engine::WaitForSeconds{respawnSettleSeconds};
    respawning.Release();
}

// An empty template name means no effect is wanted.
void PlayerController::SpawnPuff(const std::string& templateName, engine::Vector3 position) const {
    if (templateName.empty()) return;
    GetRuntime().Instantiate(templateName, position, GetTransform().Rotation());
}

void PlayerController::SurpriseAfterSong() {
    StartRoutine(SurpriseRoutine());
}

// Keeps the hold, the camera and the disabled interface for three seconds: one before the surprise
// and two while it shows.
engine::Routine PlayerController::SurpriseRoutine() {
    if (GameController* hub = TheHub()) hub->DeactivatePauseWindowAndBag();
    surprised.Hold(this);
    Show(interactionCamera, true);
    co_await engine::WaitForSeconds{surpriseDelaySeconds};
    Suprise();
    co_await engine::WaitForSeconds{surpriseShowSeconds};
    Show(interactionCamera, false);
    surprised.Release();
    if (GameController* hub = TheHub()) hub->ActivatePauseWindowAndBag();
}

void PlayerController::ShowItemPuzzle(std::shared_ptr<engine::Sprite> sprite) {
    StartRoutine(ShowItemRoutine(std::move(sprite), true, 1.0f));
}

void PlayerController::GiveEzraStar() {
    StartRoutine(ShowItemRoutine(ezraStar, false, 2.0f));
}

// Shared by the puzzle item and the star. The camera gets 1.5 seconds before the item appears, so
// a puzzle item ends after 2.5 seconds and the star after 3.5.
engine::Routine PlayerController::ShowItemRoutine(std::shared_ptr<engine::Sprite> sprite, bool cutInteraction,
                                                  float showSeconds) {
    if (cutInteraction) DisablePlayerInteraction();
    Show(interactionCamera, true);
    co_await engine::WaitForSeconds{showItemDelaySeconds};
    Trigger("itemPickedStart");
    if (engine::SpriteRenderer* shown = itemSprite.Get()) shown->sprite = std::move(sprite);
    if (TweenUtilities* tween = puzzleItemTween.Get()) tween->TweenAll();
    co_await engine::WaitForSeconds{showSeconds};
    HideItemPuzzle();
}

void PlayerController::HideItemPuzzle() {
    // Drops a start trigger not yet consumed, so the pick-up pose cannot begin after its own end.
    if (engine::Animator* own = animator.Get()) own->ResetTrigger("itemPickedStart");
    Trigger("itemPickedEnd");
    Show(interactionCamera, false);
    if (TweenUtilities* tween = puzzleItemTween.Get()) tween->TweenAllReverse();
}

void PlayerController::OpenMirrorAnimation() {
    Trigger("OpenMirror");
    if (engine::Animator* own = animator.Get()) own->SetBool("IsOnMirror", true);
}

void PlayerController::CloseMirrorAnimation() {
    engine::Log::Info("closing mirror", &GetObject());
    if (engine::Animator* own = animator.Get()) own->SetBool("IsOnMirror", false);
    Trigger("CloseMirror");
}

void PlayerController::ResetAnimations() {
    if (engine::Animator* own = animator.Get()) own->Rebind();
}

// The offset is always toward positive x, whichever way he faces.
void PlayerController::ShowPuffParticule() {
    SpawnPuff(PuffParticuleTrash, LeftHand().Position() + engine::Vector3(0.5f, 0.0f, 0.0f));
}

void PlayerController::StartHomeDecorationTutorial() {
    // Held across the scene change; the house's tutorial takes the key over when Zad arrives.
    decorationTutorialHold.Hold(this);
    decorationTutorialHold.HandOver();
    GameController* hub = TheHub();
    if (!hub) return;
    // Set before the scene change, so that the house scene can already find it on.
    hub->isTutorialHomeDecorActive = true;
    if (SceneController* scenes = hub->GetSceneController())
        scenes->ChangeScene("000_Village_ZadHouse", 1.41f, -2.15f);
}

// Works once per request: it needs the flag and a position other than noSpawnPosition, then resets
// both. The limit is on squared distance, so positions closer than 0.00001 count as unset, while
// 0.001 away (squared 0.000001) counts as set.
void PlayerController::MoveToPositionSpawn() {
    if (!movingLikeADev || (spawnPosition - noSpawnPosition).SqrMagnitude() < 1e-10f) return;
    GetTransform().SetPosition(spawnPosition);
    movingLikeADev = false;
    spawnPosition = noSpawnPosition;
}

// The decoration hold is not in this list because StartHomeDecorationTutorial hands it over as
// soon as it is taken.
void PlayerController::OnDestroy() {
    // Going, he has no one to give his own keys back to.
    for (HeroHold* own : {&sitting, &walkingToPosition, &respawning, &surprised})
        own->HandOver();
}

void PlayerController::ReleaseSequenceKeys() {
    // The sequences that hold these keys stop with the hero's object; their keys go with them.
    walkingToPosition.Release();
    respawning.Release();
    surprised.Release();
    // The routine that would clear this flag is gone. Left set, it would make
    // ShowCantOpenSpecialObject return early from then on.
    if (alreadyShowing) {
        Show(globeNegateSpecialObjects, false);
        alreadyShowing = false;
    }
}
