/*
 * Lets the hero grab an object in front of him and push or pull it. OnFrame casts a ray along his
 * facing, keeps what it finds in objectToPush and drives the prompts, the sound and the animation;
 * OnPhysicsStep passes the movement to that object. GrabObject, run by the hold input, switches
 * pulling on and off, and nothing moves unless pulling is set. StopPushing is the common reset,
 * reached when the object is lost, the direction changes, the hero lets go or the skill is
 * deactivated.
 */
#include "player/tools/PushSkill.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/util/UtilitiesExtensionMethods.h"
#include "player/InputController.h"
#include "player/movement/Movement.h"
#include "player/tools/PushableObject.h"
#include <cmath>

namespace {

// At 5 per second the blend value crosses its whole range from 0 to 1 in 0.2 s.
constexpr float pushStateRate = 5.0f; // pushState per second while pulling or pushing

using Constraints = engine::RigidbodyConstraints2D;

} // namespace

void PushSkill::OnCreate() {
    // References set beforehand are kept; the component on the same object fills in only where one
    // is unset.
    if (!movement) movement = engine::Ref<::Movement>(GetComponent<::Movement>());
    if (!rigidbody) rigidbody = engine::Ref<engine::Rigidbody2D>(GetComponent<engine::Rigidbody2D>());
    if (!animator) animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    pushingHash = engine::Animator::StringToHash(Pushing);
    pushStateHash = engine::Animator::StringToHash(PushState);
}

void PushSkill::OnActivate() {
    if (::Movement* mover = movement.Get())
        directionChanged =
            mover->DirectionChanged.Subscribe([this](Enums::Direction d) { OnDirectionChanged(d); });
    // The skill's own registry has priority over the one the hero shares.
    std::shared_ptr<GameData> registry = gameData;
    if (!registry)
        if (HeroBody* hero = Hero()) registry = hero->SharedGameData();
    if (registry)
        inputReady = registry->AddInputControllerListener([this, weak = std::weak_ptr<GameData>(registry)] {
            // The listener holds the registry weakly, so it does not keep alive the very object it
            // is registered with.
            if (std::shared_ptr<GameData> data = weak.lock())
                if (InputController* input = data->InputController()) {
                    // Assigned to members, so a controller that arrives later takes the place of
                    // the earlier subscriptions, and OnDeactivate can release them.
                    holded = input->ActionHolded.Subscribe([this] { GrabObject(); });
                    released = input->ActionReleased.Subscribe([this] { ReleaseObject(); });
                    InputControllerReady();
                }
        });
    else
        engine::Log::Warning("PushSkill has no GameData set; holding interact will not grab objects.",
                             &GetObject());
}

void PushSkill::OnDeactivate() {
    directionChanged.Release();
    inputReady.Release();
    holded.Release();
    released.Release();
    // Nothing stays grabbed, slowed or frozen by a skill that no longer runs.
    StopPushing();
    // Comes after the reset and tells HeroControl to stop interacting, provided an object was in
    // reach until now.
    isPushing(false);
}

void PushSkill::InputControllerReady() {}

HeroBody* PushSkill::Hero() const {
    if (gameData)
        if (HeroBody* hero = HeroBody::Of(gameData->Player())) return hero;
    return HeroBody::Current();
}

HeroControl* PushSkill::Control() const {
    HeroBody* hero = Hero();
    return hero ? HeroControl::On(hero->GetObject()) : nullptr;
}

HeroHint* PushSkill::Hint() const {
    HeroBody* hero = Hero();
    return hero ? HeroHint::On(hero->GetObject()) : nullptr;
}

// Clearing the flag also drops the lock and lets the hero turn again. Setting it does no more than
// that; GrabObject adds the freeze and the lock.
void PushSkill::isPulling(bool value) {
    pulling = value;
    if (value) return;
    isLockedMoving = false;
    if (::Movement* mover = movement.Get()) mover->FreezeFacing(false);
}

void PushSkill::isPushing(bool value) {
    const bool was = pushing;
    pushing = value;
    // Acts on the change from true to false alone. OnFrame passes false on every frame without a
    // hit, and without this test each of them would stop an interaction that may belong to
    // something else.
    if (was && !value)
        if (HeroControl* hero = Control()) hero->StopInteracting();
}

void PushSkill::SetPushingValues(bool isPushingNow, float state) {
    // The hero's animator and the optional second one get the same values, so both show the same
    // pose.
    for (engine::Animator* target : {animator.Get(), animToUpdate.Get()}) {
        if (!target) continue;
        target->SetBool(pushingHash, isPushingNow);
        target->SetFloat(pushStateHash, state);
    }
}

void PushSkill::SetTryToPush(bool value) {
    if (engine::Animator* own = animator.Get()) own->SetBool("TryToPush", value);
}

void PushSkill::OnFrame() {
    ::Movement* mover = movement.Get();
    if (!mover) return;
    const engine::Vector3 origin = raycastOrigin ? raycastOrigin->Position() : GetTransform().Position();
    const engine::Vector3 facing = UtilitiesExtensionMethods::ToVector(mover->CurrentFacing());
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast({origin.x, origin.y}, {facing.x, facing.y},
                                                                raycastDistance, pushableObjects);
    // Nothing within raycastDistance on the pushable layers: an object held until now is let go.
    if (!hit) {
        isPushing(false);
        StopPushing();
        return;
    }
    objectToPush =
        engine::Ref<PushableObject>(hit.collider->GetObject().GetComponentInParent<PushableObject>());
    PushableObject* object = objectToPush.Get();
    if (!object) return;
    pushing = true; // the field only: the property's release side effect is for losing an object
    HeroHint* hero = Hint();
    // In reach but not grabbed: show the interact prompt and leave the object alone.
    if (!pulling) {
        SetTryToPush(true);
        if (hero) hero->ShowDialog(interactionButtonSprite, false);
        return;
    }
    if (hero) hero->ShowDialog(hero->GetMovementButtonSprite(), false);
    object->StartPushing();
    if (mover->IsMoving()) {
        SetTryToPush(false);
        if (hero) hero->HideDialog();
        // Starts the sound on the first moving frame only; calling it every frame would ask for
        // playback again and again.
        if (!isPlayingSoundFX) {
            object->PlayAudioSource();
            isPlayingSoundFX = true;
        }
        const Enums::Direction moving = UtilitiesExtensionMethods::ToDirection(mover->CurrentMovement());
        const float step = pushStateRate * engine::Time::DeltaTime();
        // Moving against the facing is a pull and raises the value towards 1, moving with it is a
        // push and lowers it towards 0. A 0.02 s frame changes it by 0.1, so a full swing from
        // push to pull takes ten frames.
        pushDirection +=
            UtilitiesExtensionMethods::IsOppositeTo(moving, mover->CurrentFacing()) ? step : -step;
        pushDirection = engine::Mathf::Clamp01(pushDirection);
        SetPushingValues(true, pushDirection);
        return;
    }
    SetTryToPush(true);
    if (hero) hero->ShowDialog(hero->GetMovementButtonSprite(), false);
    if (isPlayingSoundFX) {
        object->StopAudioSource();
        isPlayingSoundFX = false;
    }
    // Standing still undoes the StartPushing above but keeps pulling set, so the next movement
    // carries on without a new grab.
    object->StopPushing();
    SetPushingValues(false, 0.0f);
    // Standing still with the object holds nobody: the skill has no key of its own to give back, and
    // other features' keys are theirs to release.
}

void PushSkill::OnPhysicsStep() {
    PushableObject* object = objectToPush.Get();
    ::Movement* mover = movement.Get();
    // An object in reach is not enough: it must have been grabbed as well.
    if (!object || !pushing || !pulling || !mover) return;
    const engine::Vector3 facing = UtilitiesExtensionMethods::ToVector(mover->CurrentFacing());
    const bool horizontal = std::fabs(facing.x) > std::fabs(facing.y);
    // The hero is kept on the line he faces: facing right freezes his y position, facing up his x.
    // Rotation stays frozen in both cases.
    if (engine::Rigidbody2D* body = rigidbody.Get())
        body->SetConstraints(Constraints::FreezeRotation |
                             (horizontal ? Constraints::FreezePositionY : Constraints::FreezePositionX));
    const engine::Vector2 movementNow = mover->CurrentMovement();
    // Movement across the facing is removed. Facing (1, 0) and moving (0.6, 0.8) pushes the object
    // by (0.6, 0).
    object->Push({movementNow.x * std::fabs(facing.x), movementNow.y * std::fabs(facing.y)});
    // The object's friction acts on the hero while he has hold of it; StopPushing sets it back to
    // 1.
    mover->SetFriction(object->Friction());
}

void PushSkill::GrabObject() {
    PushableObject* object = objectToPush.Get();
    if (!object) return;
    // The hold input works as a switch: while the lock is set, another hold lets the object go.
    if (isLockedMoving) {
        engine::Log::Info("ActionReleased Released Obj", &GetObject());
        isPulling(false);
        object->turnCamera(false);
        StopPushing();
        return;
    }
    engine::Log::Info("Action holded Grab Obj", &GetObject());
    isPulling(true);
    if (::Movement* mover = movement.Get()) mover->FreezeFacing(true);
    // Set after isPulling(true); isPulling(false) is what clears it, together with the frozen
    // facing.
    isLockedMoving = true;
    object->turnCamera(true);
}

// The new direction itself does not matter; any change ends the grab, and OnFrame searches again
// along the new facing.
void PushSkill::OnDirectionChanged(Enums::Direction) {
    StopPushing();
}

void PushSkill::StopPushing() {
    // Taken before the reset below clears the reference, so the object can still be told to stop.
    PushableObject* object = objectToPush.Get();
    // Having an animator is enough, so the pose, constraints, friction and frozen facing are
    // restored even when no object is held.
    if (object || animator) {
        SetPushingValues(false, 0.0f);
        if (engine::Rigidbody2D* body = rigidbody.Get()) body->SetConstraints(Constraints::FreezeRotation);
        if (::Movement* mover = movement.Get()) mover->SetFriction(1.0f);
        isPulling(false);
    }
    if (object) {
        pushDirection = 0.0f;
        object->StopPushing();
        object->StopAudioSource();
        object->turnCamera(false);
        // Forgetting the object keeps the stop calls above from being repeated on each further
        // frame without a hit.
        objectToPush.Reset();
        if (HeroHint* hero = Hint()) hero->HideDialog();
    }
    isPlayingSoundFX = false;
    SetTryToPush(false);
}
