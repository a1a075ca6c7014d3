/*
 * Drives a temporary double of the hero. Activation registers its animator with the movement and
 * push code and subscribes to the action input; deactivation undoes this. A frame either computes
 * a held position, which the late frame hands to the rigidbody, or copies the hero's direction
 * into the clone's own movement, and then advances the life timer. Expiry and Restart both finish
 * through EndAppearance, which switches the object off.
 */
#include "puzzles/rooms/shared/ZadClone.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubWorld.h"
#include "player/InputController.h"
#include "player/movement/Movement.h"
#include "player/tools/PushSkill.h"

void ZadClone::OnActivate() {
    if (!anim) anim = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    if (!cloneMovement) cloneMovement = engine::Ref<Movement>(GetComponent<Movement>());
    Movement::animToUpdate = anim;
    if (HeroBody* hero = HeroBody::Current())
        if (PushSkill* push = hero->GetPushSkill()) push->animToUpdate = anim;
    HubWorld* hub = HubWorld::Current();
    if (InputController* input = hub ? hub->GetInputController() : nullptr)
        actionPerformed = input->ActionPerformed.Subscribe([this] { InteractAnimation(); });
    // The life is first begun in OnStart, so the puppet is left alone until then; later
    // activations refresh it here.
    if (started) ShowPuppet();
}

void ZadClone::OnStart() {
    started = true;
    life.secondsOfLife = secondsOfLife;
    life.Begin();
    if (HeroBody* hero = HeroBody::Current()) {
        player = &hero->GetTransform();
        playerPushSkill = hero->GetPushSkill();
    }
    if (!rb2D) rb2D = engine::Ref<engine::Rigidbody2D>(GetComponent<engine::Rigidbody2D>());
    if (player) offsetPos = CloneLife::OffsetOf(player->Position(), GetTransform().Position());
    ShowPuppet();
}

bool ZadClone::HeroHolds() const {
    // Having no push skill counts as not holding, so the clone follows by walking.
    const PushSkill* push = playerPushSkill.Get();
    return push && push->isPulling();
}

void ZadClone::OnFrame() {
    if (!player && HeroBody::Current()) player = &HeroBody::Current()->GetTransform();
    if (player) {
        if (HeroHolds()) {
            const CloneLife::Held held =
                CloneLife::HeldStep(player->Position(), GetTransform().Position(), newPosition, offsetPos);
            offsetPos = held.offsetPos;
            newPosition = held.newPosition;
            if (held.turns) GetTransform().SetRotation(player->Rotation());
        } else if (Movement* own = cloneMovement.Get()) {
            HeroBody* hero = HeroBody::Current();
            const Movement* his = hero ? hero->Movement() : nullptr;
            // A missing hero movement gives zero, so the clone stops rather than keep its last
            // direction.
            own->currentDirection = his ? his->CurrentMovement() : engine::Vector2{};
        }
    }
    // Copied every frame so that a change to the public field reaches a life already running.
    life.secondsOfLife = secondsOfLife;
    if (life.Step(engine::Time::DeltaTime())) {
        EndAppearance();
        return;
    }
    ShowPuppet();
}

void ZadClone::OnLateFrame() {
    if (!HeroHolds()) return;
    if (engine::Rigidbody2D* body = rb2D.Get()) body->MovePosition({newPosition.x, newPosition.y});
}

void ZadClone::Restart() {
    life.secondsOfLife = secondsOfLife;
    life.End();
    EndAppearance();
}

void ZadClone::EndAppearance() {
    if (engine::Animator* animator = anim.Get()) animator->Rebind();
    if (Movement* own = cloneMovement.Get()) own->currentDirection = {};
    ShowPuppet();
    // Switched off last, after the animator and direction are reset and the puppet has been
    // matched to the life.
    GetObject().SetActive(false);
}

void ZadClone::InteractAnimation() {
    if (engine::Animator* animator = anim.Get()) animator->SetTrigger(ActionTrigger);
}

void ZadClone::ShowPuppet() const {
    if (engine::Object* figure = puppet.Get()) figure->SetActive(life.puppetShown);
}

void ZadClone::OnDeactivate() {
    // Only our own registration is removed: another clone may have registered since.
    if (Movement::animToUpdate == anim) Movement::animToUpdate = {};
    if (HeroBody* hero = HeroBody::Current())
        if (PushSkill* push = hero->GetPushSkill(); push && push->animToUpdate == anim)
            push->animToUpdate = {};
    // Stops the action input from triggering the animator while the clone is inactive; OnActivate
    // subscribes afresh.
    actionPerformed.Release();
    if (Movement* own = cloneMovement.Get()) own->currentDirection = {};
}
