/*
 * Drives a double that walks by the hero's mirrored movement and ties the pace of the two
 * together. A physics step first tests for a wall ahead of the double, which stops the hero, then
 * couples friction and pushing, and last sets the double's direction and animation speed. The
 * hero's changed friction and push skill are remembered in coupled, and GiveBackHero undoes them
 * when the double is deactivated.
 */
#include "puzzles/rooms/lucy/DarkZad.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "player/movement/Movement.h"
#include "player/tools/PushSkill.h"
#include "player/tools/PushableObject.h"
#include "puzzles/rooms/lucy/RaycastZadDisableMovement.h"
#include <string>

const int DarkZad::WalkSpeed = engine::Animator::StringToHash("walkSpeed");

namespace {

MirrorRules::Held HeldBy(const PushSkill* skill) {
    MirrorRules::Held held;
    // A pull without a block counts as holding nothing, so Held's defaults go into the coupling.
    if (!skill || !skill->isPulling()) return held;
    const PushableObject* block = skill->objectToPush.Get();
    if (!block) return held;
    held.holds = true;
    held.speedFactor = block->Friction();
    return held;
}

} // namespace

void DarkZad::OnStart() {
    TakeHero();
    // References already set are kept; only empty ones are looked up on the double's own object.
    if (!movement) movement = engine::Ref<Movement>(GetComponent<Movement>());
    if (!darkZadPushSkill) darkZadPushSkill = engine::Ref<PushSkill>(GetComponent<PushSkill>());
    if (!anim) anim = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

void DarkZad::TakeHero() {
    HeroBody* hero = HeroBody::Current();
    if (!hero) return;
    // This may run again from OnPhysicsStep while the hero's mover is missing, so each part is
    // filled only when empty and the stop event is subscribed to once.
    if (!playerMovement) playerMovement = hero->Movement();
    if (!playerPushSkill) playerPushSkill = hero->GetPushSkill();
    if (!playerStopped.IsConnected())
        playerStopped = HeroControl::Current()->GetOnPlayerStopped().Subscribe([this] {
            if (Movement* own = movement.Get()) own->Stop();
        });
}

void DarkZad::OnPhysicsStep() {
    if (!playerMovement) TakeHero();
    Movement* own = movement.Get();
    Movement* his = playerMovement.Get();
    PushSkill* ownPush = darkZadPushSkill.Get();
    const bool pulling = ownPush && ownPush->isPulling();
    // While the double pulls a block the wall test is skipped, and blocked keeps its last value.
    if (stopZad && !pulling && his) {
        const engine::Vector3 at = GetTransform().Position();
        const bool stopped = MirrorRules::Stopped({at.x, at.y}, his->currentDirection, true,
                                                  RaycastZadDisableMovement::Cast, probes);
        if (stopped) {
            his->Stop();
            if (!blocked) engine::Log::Info("Dark double: a wall ahead of it stops Zad");
        }
        // Only a fresh stop is told: the hero pressing on against it would say it every step.
        if (stopped || his->IsMoving()) blocked = stopped;
    }
    if (!his || !own) return;
    if (!his->Enabled()) {
        // A frozen hero freezes his double too: it never walks on by its last direction alone.
        own->Stop();
        return;
    }
    PushSkill* heroPush = playerPushSkill.Get();
    const MirrorRules::Coupling coupling = MirrorRules::Couple(HeldBy(heroPush), HeldBy(ownPush));
    his->SetFriction(coupling.heroFriction);
    // The push skill is switched only when its state differs, while the hero's friction above is
    // written on every coupled step.
    if (heroPush && heroPush->Enabled() != coupling.heroPushEnabled)
        heroPush->SetEnabled(coupling.heroPushEnabled);
    // From here on the hero carries this room's values. Steps that returned earlier changed
    // neither his friction nor his push skill and leave the flag as it was.
    coupled = true;
    own->currentDirection = MirrorRules::Mirrored(his->CurrentMovement());
    if (coupling.doubleFrictionSet) own->SetFriction(coupling.doubleFriction);
    // The double's friction counts when the coupling sets one, otherwise the hero's. It serves the
    // log alone, which is written on a change and rounds to whole percent: 0.456 gives 46.
    const float shared = coupling.doubleFrictionSet ? coupling.doubleFriction : coupling.heroFriction;
    if (shared != sharedPace) {
        sharedPace = shared;
        engine::Log::Info("Dark double: the pair walks at " +
                          std::to_string(static_cast<int>(shared * 100.0f + 0.5f)) + "% of its pace");
    }
    engine::Animator* ownAnimator = anim.Get();
    engine::Animator* heroAnimator = his->animator.Get();
    // The double takes over the hero's walkSpeed, so both walk animations follow one value.
    if (ownAnimator && heroAnimator) ownAnimator->SetFloat(WalkSpeed, heroAnimator->GetFloat(WalkSpeed));
}

void DarkZad::Restart() {
    if (engine::Animator* animator = anim.Get()) animator->Rebind();
    // The puppet is shown before the double switches its own object off.
    if (engine::Object* figure = puppet.Get()) figure->SetActive(true);
    GetObject().SetActive(false);
}

void DarkZad::GiveBackHero() {
    if (!coupled) return;
    // The flag is cleared first, so a second call leaves alone any friction he has been given
    // since.
    coupled = false;
    // The hero is persistent: he leaves the double's room walking freely and able to push.
    if (Movement* his = playerMovement.Get()) his->SetFriction(1.0f);
    if (PushSkill* heroPush = playerPushSkill.Get(); heroPush && !heroPush->Enabled())
        heroPush->SetEnabled(true);
}

void DarkZad::OnDeactivate() {
    GiveBackHero();
    if (Movement* own = movement.Get()) own->Stop();
}
