/*
 * Turns an interact press into an animation and then into calls on the objects near the
 * interaction origin. The press arrives in two stages: the game data announces the input hub, then
 * InputReady subscribes Interact to it. Interact sets the trigger and takes the hero's movement;
 * animation frames later call StartInteraction and FinishInteraction by their registered names.
 * The interacting flag refuses new presses until FinishInteraction or Stop clears it.
 */
#include "player/interaction/PlayerInteraction.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "player/InputController.h"
#include "player/interaction/ICollectable.h"
#include "player/interaction/IInteractable.h"
#include "player/movement/Movement.h"
#include "player/tools/PickaxeSkill.h"
#include <vector>

const int PlayerInteraction::FacingUp = engine::Animator::StringToHash("facingUp");
const int PlayerInteraction::Shake = engine::Animator::StringToHash("Shake");

void PlayerInteraction::OnCreate() {
    // The action animation's hit and end frames call these by name.
    RegisterHandler("StartInteraction", [this] { StartInteraction(); });
    RegisterHandler("FinishInteraction", [this] { FinishInteraction(); });
}

void PlayerInteraction::OnStart() {
    interactionStateHash = engine::Animator::StringToHash(InteractionState);
    if (!gameData) {
        engine::Log::Warning("PlayerInteraction has no GameData set; interact presses will not reach it.",
                             &GetObject());
        return;
    }
    inputListener = gameData->AddInputControllerListener([this] { InputReady(); });
}

// Both callbacks capture this, so they are let go before the object is.
void PlayerInteraction::OnDestroy() {
    inputListener.Release();
    performed.Release();
}

void PlayerInteraction::InputReady() {
    InputController* hub = gameData ? gameData->InputController() : nullptr;
    if (!hub) return;
    // A new input hub replaces the old subscription, so a press is never answered twice.
    performed = hub->ActionPerformed.Subscribe([this] { Interact(); });
}

// The object set in player wins, then a hero on this object, then the current hero; the result can
// still be null.
HeroBody* PlayerInteraction::Hero() const {
    if (HeroBody* hero = player ? HeroBody::On(*player) : nullptr) return hero;
    if (HeroBody* own = HeroBody::On(GetObject())) return own;
    return HeroBody::Current();
}

HeroControl* PlayerInteraction::Control() const {
    HeroBody* hero = Hero();
    return hero ? HeroControl::On(hero->GetObject()) : nullptr;
}

void PlayerInteraction::Interact() {
    if (interacting || !Enabled()) return;
    HeroBody* hero = Hero();
    if (HeroControl* control = Control(); control && !control->InHeroMap()) {
        engine::Log::Info("bloqueado por action map2", &GetObject());
        return;
    }
    int trigger = interactionStateHash;
    // The tree shake gives way to a villager: with an NPC name set, the ordinary trigger is used.
    if (isNearTree && hero && hero->GetNpcNameToInteract().empty()) {
        if (Movement* mover = hero->Movement()) {
            mover->Move(engine::Vector2(0.0f, -1.0f), false);
            mover->ExternalChangeDirection(Enums::Direction::Down);
            mover->UpdateFacing();
        }
        // Rebinding returns the animator to its defaults, so it has to precede SetTrigger; if both
        // handles name the same animator, the reverse order would lose the trigger.
        if (engine::Animator* heroAnimator = hero->GetAnimator()) heroAnimator->Rebind();
        trigger = Shake;
    }
    // Set before the pickaxe check, so the animation plays for a pickaxe press too. That press
    // then returns with interacting still false, movement untouched and InteractionPerformed not
    // raised.
    if (engine::Animator* own = animator.Get()) own->SetTrigger(trigger);
    // At a rock the pickaxe answers the press. Only a rock zone arms the skill (enabled with a level).
    if (hero)
        if (const ::PickaxeSkill* pickaxe = hero->PickaxeSkill();
            pickaxe && pickaxe->Enabled() && pickaxe->pickaxeLevel > 0)
            return;
    interacting = true;
    if (hero)
        if (Movement* mover = hero->Movement()) {
            // Remembers whether movement was on beforehand, so that Stop does not switch on what
            // was already off.
            tookMovement = mover->movementEnabled;
            mover->movementEnabled = false;
        }
    InteractionPerformed.Invoke();
}

// Works from the hits found at this frame, not at the press. Hits are not merged by object, so two
// hits on one object call it twice.
void PlayerInteraction::StartInteraction() {
    const engine::Transform& origin = interactionOrigin ? *interactionOrigin : GetTransform();
    const engine::Vector3 at = origin.Position();
    // The cast is given no direction, so it acts as a circle of radius interactionSize at the
    // origin and the distance adds no reach.
    const std::vector<engine::RaycastHit2D> hits = engine::Physics2D::CircleCastAll(
        engine::Vector2(at.x, at.y), interactionSize, engine::Vector2(), 10.0f, interactionMask);
    HeroBody* hero = Hero();
    // Objects are looked up again per hit: an earlier call may have switched a later target off.
    std::vector<engine::Ref<engine::Collider2D>> targets;
    for (const engine::RaycastHit2D& hit : hits)
        targets.emplace_back(hit.collider);
    for (const engine::Ref<engine::Collider2D>& target : targets) {
        engine::Collider2D* collider = target.Get();
        if (!collider) continue;
        engine::Object& object = collider->GetObject();
        if (auto* interactable = object.GetComponent<IInteractable>();
            interactable && object.ActiveInHierarchy() && interactable->IsEnabled())
            interactable->Interact(*this);
        // An object with both roles is interacted with first; the active state is read again, so
        // one that switched itself off in Interact is not collected.
        if (auto* collectable = object.GetComponent<ICollectable>();
            collectable && hero && object.ActiveInHierarchy())
            collectable->Collect(hero->GetCollector());
    }
}

void PlayerInteraction::Stop() {
    const bool wasInteracting = interacting;
    interacting = false;
    // Nothing is given back unless this interaction was running and had itself turned movement
    // off.
    if (!wasInteracting || !tookMovement) return;
    tookMovement = false;
    // An action animation without its end event would otherwise leave the hero rooted for good.
    HeroBody* hero = Hero();
    if (hero && !Control()->GetControlsStopped())
        if (Movement* mover = hero->Movement()) mover->movementEnabled = true;
}

// Unlike Stop, this turns movement on without consulting tookMovement or the stopped controls. It
// does not require interacting either, so an end frame after a pickaxe press also passes through
// here.
void PlayerInteraction::FinishInteraction() {
    interacting = false;
    tookMovement = false;
    if (engine::Animator* own = animator.Get()) own->SetBool(FacingUp, false);
    if (HeroBody* hero = Hero())
        if (Movement* mover = hero->Movement()) mover->movementEnabled = true;
}
