/*
 * Plays the walk as one routine paced by fixed waits, not by the walkers' arrival. Hero and turtle
 * come in, two pictures are shown one after the other, both walk on, and the event fires just
 * before the hero is given back. heroTaken links what the routine takes to GiveHeroBack, which
 * both the end of the routine and a deactivation call.
 */
#include "quests/story/PistachioCutscene.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include <utility>

namespace {

void Start(const engine::Ref<WayPoint>& path) {
    if (WayPoint* walker = path.Get()) walker->FollowPath();
}

void Stop(const engine::Ref<WayPoint>& path) {
    if (WayPoint* walker = path.Get()) walker->StopPathPath();
}

void TouchControls(bool shown) {
    if (HubHud* hud = HubHud::Current())
        if (engine::Object* touch = hud->GetJoystickCanvas()) touch->SetActive(shown);
}

} // namespace

void PistachioCutscene::StartCutscene() {
    if (sequence.IsRunning() || heroTaken) return;
    sequence = StartRoutine(Cutscene());
}

engine::Routine PistachioCutscene::Cutscene() {
    if (engine::Object* trigger = triggerActivateCutscene.Get()) trigger->SetActive(false);
    HeroControl* hero = HeroControl::Current();
    HeroBody* body = HeroBody::Current();
    ::Movement* mover = body ? body->Movement() : nullptr;
    // Taken from the controller and not from the mover, whose speed the next line overwrites.
    // Without a controller it is 0, which GiveHeroBack reads as no speed to restore.
    startingSpeed = hero ? hero->GetIniSpeed() : 0.0f;
    if (mover) mover->velocity = CutsceneSpeed;
    interaction.Take();
    if (hero) hero->SetEnabled(false);
    // No wait lies between the first thing taken and this flag, so a deactivation cannot find the
    // hero held but not marked as taken.
    heroTaken = true;
    if (HubHud* hud = HubHud::Current()) hud->DeactivatePauseWindowAndBag();
    TouchControls(false);
    // Both hero paths need the current hero's mover as their target before either is started.
    for (const engine::Ref<WayPoint>* path : {&pathZadArrive, &pathZadToPortrait})
        if (WayPoint* walker = path->Get()) walker->target = engine::Ref<::Movement>(mover);
    Start(pathZadArrive);
    NPCController* turtle = npcTurtle.Get();
    if (turtle) turtle->GetObject().SetActive(true);
    Start(pathTurtleArrive);
    co_await engine::WaitForSeconds{5.0f};

    // A scale of -1 on x mirrors the turtle, so it faces the other way for the pictures.
    if (turtle && turtle->GetAnimator())
        turtle->GetAnimator()->GetObject().transform.SetLocalScale({-1.0f, 1.0f, 1.0f});
    co_await ShowPicture(sadExpression);
    co_await ShowPicture(hanzoFace);

    Start(pathTurtleToPortrait);
    co_await engine::WaitForSeconds{1.0f};
    Start(pathZadToPortrait);
    co_await engine::WaitForSeconds{3.0f};

    // Reached 15 seconds after the start: 5 for the arrival, 3 for each of the two pictures, then
    // 1 and 3 for the walk on.
    Stop(pathTurtleArrive);
    Stop(pathZadToPortrait);
    Stop(pathZadArrive);
    eventWhenGoToPortrait.Invoke();
    // No portrait scene of its own follows in this game: the hero comes back with the end.
    GiveHeroBack();
    engine::Log::Info("Pistachio's walk to the portrait is over", &GetObject());
}

// Takes 3 seconds: 2 with the picture and 1 without. The turtle is looked up again after the first
// wait because it may be gone by then; without a turtle the waits still run and the pacing stays
// the same.
engine::Routine PistachioCutscene::ShowPicture(std::shared_ptr<engine::Sprite> picture) {
    NPCController* turtle = npcTurtle.Get();
    ActiveQuestIndicador* bubble = turtle ? turtle->EmotionsBubble.Get() : nullptr;
    if (turtle) turtle->ScaredAnimation(2.0f);
    if (bubble) bubble->ShowPortrait(std::move(picture));
    co_await engine::WaitForSeconds{2.0f};
    if (NPCController* still = npcTurtle.Get())
        if (ActiveQuestIndicador* shown = still->EmotionsBubble.Get()) shown->HidePortrait();
    co_await engine::WaitForSeconds{1.0f};
}

void PistachioCutscene::GiveHeroBack() {
    // Makes a second call do nothing, so a deactivation after a finished walk does not switch on
    // controls that something else has turned off since.
    if (!heroTaken) return;
    heroTaken = false;
    HeroControl* hero = HeroControl::Current();
    HeroBody* body = HeroBody::Current();
    if (hero) {
        if (startingSpeed > 0.0f) {
            hero->SetNormalSpeed(startingSpeed);
            if (::Movement* mover = body ? body->Movement() : nullptr) mover->velocity = startingSpeed;
        }
        hero->SetEnabled(true);
    }
    interaction.Give();
    if (HubHud* hud = HubHud::Current()) hud->ActivatePauseWindowAndBag();
    TouchControls(true);
}

void PistachioCutscene::OnDeactivate() {
    // Stopped before the hero is given back, so no later step of the walk can run on a hero who is
    // free again.
    sequence.Stop();
    GiveHeroBack();
}
