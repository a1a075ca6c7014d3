/*
 * Runs a villager's meeting with the hero, from his step into the talk zone to his release.
 * Entering pauses the schedule and shows a quest hint or a quick bubble; Interact then starts a
 * routine that takes the hero, plays the quest or a conversation and gives him back. Two flags,
 * one for a talk and one for a cinematic, keep the zone callbacks from disturbing either. The hero
 * whose controls were taken is remembered for the release, whether the talk ends, is interrupted
 * or dies with the object.
 */
#include "npc/villagers/NPCMainController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/save/SaveData.h"
#include "npc/villagers/NPC_Animation.h"
#include "npc/villagers/NPC_Behaviours.h"
#include "npc/villagers/NPC_DialogsSystem.h"
#include "npc/villagers/NPC_Movement.h"
#include "player/movement/Movement.h"
#include "quests/runner/NPC_QuestSystem.h"
#include "screens/reward/QuestRewardSceneContoller.h"

namespace {

QuestRewardSceneContoller* QuestCamera(const HeroBody* hero) {
    return hero ? hero->GetQuestSceneController() : nullptr;
}

std::string HeldKeys(const HeroControl& hero) {
    std::string keys;
    for (const std::string& key : hero.GetCurrentPlayerActionsCalls())
        keys += (keys.empty() ? "" : ", ") + key;
    return keys.empty() ? "none" : keys;
}

} // namespace

void NPCMainController::OnStart() {
    SetUp();
}

void NPCMainController::SetUp() {
    if (NPC_Behaviours* schedule = behaviours.Get()) schedule->SetUp(idName);
    if (NPC_DialogsSystem* speech = dialog.Get()) {
        speech->npcName = idName;
        // The first read makes a missing record, the second finds it; a third would never help.
        for (int reads = 0; reads < 2 && !speech->hasFoundSaveData; ++reads)
            speech->ReadSaveData();
    }
    if (NPC_QuestSystem* quests = questSystem.Get()) quests->npcName = idName;
}

// Asked by both the zone's hint and the talk itself, so that a quest the night holds back is
// neither announced nor started.
bool NPCMainController::NightKeepsQuestsAway() const {
    const int chapter = SaveData::current().currentChapter;
    return (chapter == 4 || chapter == 5) && affectedByNightMode;
}

void NPCMainController::FaceTheHero() {
    NPC_Animation* look = anim.Get();
    const HeroBody* hero = HeroBody::Current();
    if (!look || !hero) return;
    // Down has no sideways part, so it only clears the facing-up state; the second call then turns
    // the graphics left or right. A hero at exactly the same x counts as on the right.
    look->ChangeFacingDirection(engine::Vector2::Down());
    const bool heroOnLeft = hero->GetTransform().Position().x < GetTransform().Position().x;
    look->ChangeFacingDirection(heroOnLeft ? engine::Vector2::Left() : engine::Vector2::Right());
}

void NPCMainController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag("Player")) OnPlayerEnterTrigger();
}

void NPCMainController::OnTriggerStay2D(engine::Collider2D& other) {
    if (other.CompareTag("Player")) OnPlayerStayTrigger();
}

void NPCMainController::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.CompareTag("Player")) OnPlayerExitTrigger();
}

void NPCMainController::OnPlayerEnterTrigger() {
    if (isOnCinematicRoutine) return;
    // The zone entered last names its villager, even while this one already knows the hero.
    if (HeroBody* hero = HeroBody::Current()) hero->GetNpcNameToInteract() = idName;
    if (playerAlreadyOnZone || isOnInteractionRoutine) return;
    playerAlreadyOnZone = true;
    if (NPC_Behaviours* schedule = behaviours.Get()) schedule->PauseBehaviours();

    EmotionGraphics::EmotionType emotion = EmotionGraphics::EmotionType::None;
    NPC_QuestSystem* quests = questSystem.Get();
    if (quests && quests->HasQuest() && quests->CanStartCurrentQuest()) {
        if (!NightKeepsQuestsAway()) {
            // A ready quest announces itself, and the return keeps the ordinary bubble from
            // showing as well.
            quests->ShowQuestTypeInfo();
            return;
        }
        // The quest could start but for the night: the bubble then asks for the Scared picture,
        // and for None in the other cases.
        emotion = EmotionGraphics::EmotionType::Scared;
    }
    NPC_DialogsSystem* speech = dialog.Get();
    if (speech && speech->HasIdeology()) {
        const std::shared_ptr<EmotionGraphics>& pictures = speech->currentEmotionGraphics();
        speech->DisplayQuickBubble(pictures ? pictures->GetGraphic(emotion) : nullptr);
    }
}

void NPCMainController::OnPlayerStayTrigger() {
    if (isOnCinematicRoutine || isOnInteractionRoutine) return;
    FaceTheHero();
}

void NPCMainController::OnPlayerExitTrigger() {
    HeroBody* hero = HeroBody::Current();
    // Where two zones overlap, the hero may already carry the other villager's name, which has to
    // survive his leaving this one.
    if (hero && hero->GetNpcNameToInteract() == idName) hero->GetNpcNameToInteract().clear();
    // Cleared even during a talk, so that the next entry counts as new; the schedule is then left
    // to ExitRoutine.
    playerAlreadyOnZone = false;
    if (isOnInteractionRoutine || isOnCinematicRoutine) return;
    if (NPC_Behaviours* schedule = behaviours.Get()) schedule->ResumeBehaviours();
    if (NPC_DialogsSystem* speech = dialog.Get()) speech->HideQuickBubble();
}

void NPCMainController::Interact() {
    HeroBody* hero = HeroBody::Current();
    // Where several villagers get the call, only the one whose name the hero carries answers.
    if (!hero || hero->GetNpcNameToInteract() != idName) return;
    HeroControl::Current()->SetIsInteractingWithNPC(true);
    // A second call starts the talk over; the hero's key is held once, so one release frees him.
    StopAllRoutines();
    StartRoutine(InteractionRoutine());
}

engine::Routine NPCMainController::InteractionRoutine() {
    co_await EnterRoutine();
    co_await MainRoutine();
    co_await ExitRoutine();
}

engine::Routine NPCMainController::EnterRoutine() {
    if (NPC_DialogsSystem* speech = dialog.Get()) speech->HideQuickBubble();
    isOnInteractionRoutine = true;
    HeroBody* hero = HeroBody::Current();
    if (!hero) co_return;
    const bool heroOnLeft = hero->GetTransform().Position().x < GetTransform().Position().x;
    const Enums::Direction heroFacing = heroOnLeft ? Enums::Direction::Right : Enums::Direction::Left;

    engine::Log::Info(idName + " talks with the hero", &GetObject());
    HeroControl::Current()->DisablePlayerInteraction();
    hold.Hold();
    // Kept for the release: the hero in play when the talk ends need not be the one taken here.
    heldHero = engine::Ref<engine::Object>(hero->GetObject());
    if (QuestRewardSceneContoller* camera = QuestCamera(hero)) camera->ActivateScene();
    // He ends up facing down, turned to the villager's side.
    if (::Movement* mover = hero->Movement()) {
        mover->ExternalChangeDirection(heroFacing);
        mover->Move(engine::Vector2::Down(), false);
        mover->ExternalChangeDirection(Enums::Direction::Down);
        mover->UpdateFacing();
    }
    if (engine::Animator* heroAnimator = hero->GetAnimator()) heroAnimator->Rebind();

    co_await engine::WaitForSeconds{TurnSeconds};
    if (NPC_Behaviours* schedule = behaviours.Get()) schedule->PauseBehaviours();
    if (!willStayOnInteraction) {
        if (NPC_Movement* walk = movement.Get()) {
            engine::Vector3 side;
            if (const HeroBody* target = HeroBody::Current()) side = target->GetTransform().Position();
            // A hero at x 2, left of the villager, faces right, so the target is x 3.3: beside
            // him, on the villager's own side, without crossing him.
            side.x += heroFacing == Enums::Direction::Right ? SideOffset : -SideOffset;
            side.y -= feetOffset;
            walk->NavigateToPosition(side);
        }
        // A fixed wait, not the end of the path, so a blocked villager cannot keep the hero held.
        co_await engine::WaitForSeconds{WalkSeconds};
        // Wherever it has got to.
        if (NPC_Movement* walk = movement.Get()) walk->StopNavigation();
    }
    // While walking, the graphics follow the walk's direction, so the villager is turned to the
    // hero again once it has stopped.
    FaceTheHero();
    co_await engine::WaitForSeconds{FaceSeconds};
}

engine::Routine NPCMainController::MainRoutine() {
    NPC_QuestSystem* quests = questSystem.Get();
    // A quest goes before a conversation; one that cannot start, or that the night withholds,
    // leaves the talk to the dialogue part.
    if (quests && !NightKeepsQuestsAway() && quests->CanStartCurrentQuest()) {
        co_await quests->StartCurrentQuestRoutine();
    } else if (NPC_DialogsSystem* speech = dialog.Get()) {
        co_await speech->StartConversation();
    }
}

engine::Routine NPCMainController::ExitRoutine() {
    // If heldHero is empty by now, the camera and control calls are skipped, but the hold and the
    // talk flag are still cleared, so the villager can react again.
    if (QuestRewardSceneContoller* camera = QuestCamera(heldHero ? HeroBody::On(*heldHero) : nullptr))
        camera->DeactivateScene();
    co_await engine::WaitForSeconds{ReleaseSeconds};
    if (NPC_Behaviours* schedule = behaviours.Get()) schedule->ResumeBehaviours();
    HeroControl* hero = heldHero ? HeroControl::On(*heldHero) : nullptr;
    if (hero) hero->EnablePlayerInteraction();
    hold.Release();
    isOnInteractionRoutine = false;
    if (hero) {
        hero->SetIsInteractingWithNPC(false);
        // Read after the release, so the keys listed are those that others still hold.
        engine::Log::Info(idName + " let the hero go; keys still held: " + HeldKeys(*hero), &GetObject());
    }
    heldHero.Reset();
}

void NPCMainController::IsOnCinematicRoutine(bool value) {
    isOnCinematicRoutine = value;
    if (NPC_DialogsSystem* speech = dialog.Get()) speech->HideQuickBubble();
}

void NPCMainController::InterruptInteraction() {
    if (!isOnInteractionRoutine) return;
    // Only this component's routines: a quest's actions on the runner and the box's wait run on.
    StopAllRoutines();
    // ExitRoutine will not run after the stop, so its camera, hold and flag steps are done here at
    // once, without the 0.8 second pause.
    engine::Object* held = HeldOrCurrentHero();
    if (QuestRewardSceneContoller* camera = QuestCamera(held ? HeroBody::On(*held) : nullptr))
        camera->DeactivateScene();
    hold.Release();
    isOnInteractionRoutine = false;
    if (HeroControl* hero = held ? HeroControl::On(*held) : nullptr) hero->SetIsInteractingWithNPC(false);
    heldHero.Reset();
}

// The exit's steps for the hero without its wait, as no routine can be waited for while the object
// is being switched off.
void NPCMainController::GiveTheHeroBack() {
    engine::Object* held = HeldOrCurrentHero();
    if (QuestRewardSceneContoller* camera = QuestCamera(held ? HeroBody::On(*held) : nullptr))
        camera->DeactivateScene();
    if (HeroControl* hero = held ? HeroControl::On(*held) : nullptr) {
        hero->EnablePlayerInteraction();
        hero->SetIsInteractingWithNPC(false);
    }
    hold.Release();
    isOnInteractionRoutine = false;
    heldHero.Reset();
}

void NPCMainController::OnDeactivate() {
    // The talk's routines die with the object: what they took from the hero is given back here,
    // and a schedule paused for the hero walks on when the villager is back.
    const bool pausedForHero = isOnInteractionRoutine || (playerAlreadyOnZone && !isOnCinematicRoutine);
    // The pause test above comes first because this call clears the talk flag it reads.
    if (isOnInteractionRoutine || hold.IsHeld()) GiveTheHeroBack();
    // A schedule that is itself off ignores this and resumes from its own activation.
    if (pausedForHero)
        if (NPC_Behaviours* schedule = behaviours.Get()) schedule->ResumeBehaviours();
    HeroBody* hero = HeroBody::Current();
    if (hero && hero->GetNpcNameToInteract() == idName) hero->GetNpcNameToInteract().clear();
    playerAlreadyOnZone = false;
}

engine::Object* NPCMainController::HeldOrCurrentHero() const {
    if (engine::Object* held = heldHero.Get()) return held;
    HeroBody* hero = HeroBody::Current();
    return hero ? &hero->GetObject() : nullptr;
}
