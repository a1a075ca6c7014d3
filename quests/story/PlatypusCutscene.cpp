/*
 * Plays the rescue in two parts, one per scene, each by its own instance of the component. On the
 * beach StartCutscenePlatypusBeach takes the hero and sends the boat off, and BoatArrived starts
 * the landing, which ends in a scene change. In the forest OnStart sees the static isForestPhase
 * and sets both walkers off; PlatypusArrivedToHouse then starts the talk, and PlatypusEnteredHouse
 * ends the rescue. holdingHero decides whether an arrival counts and whether GiveHeroBack has
 * anything to do, while the static speed carries the value to restore from one scene to the other.
 */
#include "quests/story/PlatypusCutscene.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubDialogue.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "quests/story/StoryMarkerRecords.h"

namespace {

// Fetches the mover on first use and stores it in the hero's body, where later calls find it. The
// result is null when the hero has no such component, so callers check it.
Movement* HeroMover(HeroBody& hero) {
    if (!hero.Movement()) hero.SetMovement(hero.GetObject().GetComponent<Movement>());
    return hero.Movement();
}

Movement* MoverOf(const engine::Ref<NPCController>& npc) {
    NPCController* character = npc.Get();
    return character ? character->GetComponent<Movement>() : nullptr;
}

// Turns whoever the path moves, found through its target, so one helper serves both Zad and the
// platypus.
void Face(const engine::Ref<WayPoint>& path, Enums::Direction direction) {
    if (WayPoint* walk = path.Get())
        if (Movement* mover = walk->target.Get()) mover->ExternalChangeDirection(direction);
}

} // namespace

void PlatypusCutscene::OnStart() {
    if (!isForestPhase) return; // a forest visit without the rescue under way starts nothing
    // Cleared before the part starts: the flag is static, so left set it would start the walk
    // again on the next visit to the forest.
    isForestPhase = false;
    StartForestPart();
}

void PlatypusCutscene::TakeHero(HeroBody& hero) {
    holdingHero = true;
    if (Movement* mover = HeroMover(hero)) {
        mover->Stop(); // with the controller off nothing else would end a step under way
        mover->Velocity(CutsceneSpeed);
    }
    if (HubHud* hub = HubHud::Current()) hub->DeactivatePauseWindowAndBag();
    HeroControl* control = HeroControl::On(hero.GetObject());
    control->DisablePlayerInteraction();
    control->SetEnabled(false);
}

void PlatypusCutscene::GiveHeroBack() {
    // Lets the normal end, the failure branches and the deactivation all call this; only the first
    // call while the hero is held has an effect.
    if (!holdingHero) return;
    holdingHero = false;
    HeroBody* hero = HeroBody::Current();
    if (hero) {
        HeroControl* control = HeroControl::On(hero->GetObject());
        control->SetEnabled(true);
        // Falls back to the controller's initial speed when the beach part has stored no speed
        // above 0 in this run of the game.
        const float speed = playerInitiaSpeed > 0.0f ? playerInitiaSpeed : control->GetIniSpeed();
        if (Movement* mover = HeroMover(*hero)) {
            mover->Velocity(speed);
            mover->ExternalChangeDirection(Enums::Direction::Down);
        }
        control->SetNormalSpeed(speed);
        // Another feature's key still holding him gives interaction back at its own release.
        if (control->allowOpenUI()) control->EnablePlayerInteraction();
    }
    // Stands outside the hero check, so the pause window and bag come back even if the hero is
    // gone.
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
}

void PlatypusCutscene::StartCutscenePlatypusBeach() {
    if (beachPartStarted) return;
    beachPartStarted = true; // asked once; the scene's parts decide below whether it can play
    HeroBody* hero = HeroBody::Current();
    NPCController* swimmer = platypus.Get();
    WayPoint* boatPath = platypusPathBoat.Get();
    if (!hero || !swimmer || !boatPath) {
        // No platypus at this shore (the levers call this from wherever they stand): nothing is
        // taken from the hero, so nothing can be left taken.
        engine::Log::Info(
            "PlatypusCutscene: no platypus or boat path in this scene; the rescue waits for the beach",
            &GetObject());
        return;
    }
    Movement* mover = HeroMover(*hero);
    const HeroControl* control = HeroControl::On(hero->GetObject());
    // Must be read before TakeHero, which sets the mover to CutsceneSpeed; read later, 2.5 would
    // be stored as his usual speed. A mover at 4 gives 4; one at 0 gives the controller's normal
    // speed, and if that is not above 0 either, the initial speed is used.
    playerInitiaSpeed = mover && mover->Velocity() > 0.0f ? mover->Velocity() : control->GetNormalSpeed();
    if (playerInitiaSpeed <= 0.0f) playerInitiaSpeed = control->GetIniSpeed();
    TakeHero(*hero);
    if (mover) mover->ExternalChangeDirection(Enums::Direction::Right);
    if (engine::Object* camera = vCamCutscene.Get()) camera->SetActive(true);
    SaveData& save = SaveData::current();
    // Recorded before the boat moves, so a rescue cut short from here on still counts as
    // discovered.
    save.platypusDiscovered = 1;
    StoryMarkerRecords::Mark(save.Dungeonquest, RescuedRecord);
    swimmer->GetObject().SetActive(true);
    engine::Log::Info("The platypus's boat makes for the shore", &GetObject());
    boatPath->FollowPath();
}

void PlatypusCutscene::BoatArrived() {
    // Ignores an arrival when the beach part never took the hero or has already given him back.
    if (!holdingHero) return;
    sequence = StartRoutine(BoatArrivedRoutine());
}

engine::Routine PlatypusCutscene::BoatArrivedRoutine() {
    // Detached from its parent, so the boat stays behind when that parent moves on.
    if (engine::Object* boat = boatTransform.Get()) boat->transform.SetParent(nullptr, true);
    if (NPCController* swimmer = platypus.Get())
        if (engine::Animator* animator = swimmer->GetAnimator()) animator->SetEnabled(true);
    co_await engine::WaitForSeconds{0.5f};
    // The platypus is looked up afresh after each wait, since it may have gone meanwhile; its
    // steps are then skipped and the routine still reaches the end.
    if (NPCController* swimmer = platypus.Get()) {
        swimmer->ResetAnimatorValues();
        if (Movement* mover = MoverOf(platypus)) mover->ExternalChangeDirection(Enums::Direction::Left);
        swimmer->StartActivity5();
    }
    co_await engine::WaitForSeconds{0.3f};
    if (TweenUtilities* jump = tweenJump.Get()) jump->TweenAll();
    co_await engine::WaitForSeconds{1.0f};
    if (NPCController* swimmer = platypus.Get()) swimmer->StopActivity5();
    co_await engine::WaitForSeconds{0.5f};
    if (Movement* mover = MoverOf(platypus)) mover->Velocity(CutsceneSpeed);
    co_await engine::WaitForSeconds{0.5f};
    if (WayPoint* up = platypusPathGoUp.Get()) up->FollowPath();
    // The walk up is given 2 seconds and its arrival is not awaited. The landing takes 4.8 seconds
    // in all: 0.5, 0.3, 1, 0.5, 0.5 and 2.
    co_await engine::WaitForSeconds{2.0f};
    HubWorld* hub = HubWorld::Current();
    SceneController* scenes = hub ? hub->GetSceneController() : nullptr;
    if (!scenes) {
        engine::Log::Warning("PlatypusCutscene: no scene controller; the rescue ends on the beach",
                             &GetObject());
        GiveHeroBack();
        co_return;
    }
    // These flags are set before ChangeScene because leaving the scene can deactivate this
    // component. handedToForest then keeps OnDeactivate from undoing the scene, and isForestPhase
    // tells the instance in the forest to begin.
    isForestPhase = true;
    handedToForest = true;
    holdingHero = false; // the forest part owns the hold from here
    engine::Log::Info("The platypus heads for the forest", &GetObject());
    scenes->ChangeScene(ForestScene, ForestArrivalX, ForestArrivalY);
}

void PlatypusCutscene::StartForestPart() {
    HeroBody* hero = HeroBody::Current();
    NPCController* walker = platypusForest.Get();
    WayPoint* zadPath = zadPathForest.Get();
    WayPoint* platypusPath = platypusPathForest.Get();
    // This instance starts with the flag at false, so it claims the hold left by the beach part.
    // Without this GiveHeroBack would return at once, even in the failure branch below, and Zad
    // would stay held.
    holdingHero = hero != nullptr;
    if (!hero || !walker || !zadPath || !platypusPath) {
        engine::Log::Warning("PlatypusCutscene: the forest part misses its platypus or paths; Zad is let go",
                             &GetObject());
        GiveHeroBack();
        return;
    }
    // On and off again: the controller drops whatever input it held on the way here.
    HeroControl* control = HeroControl::On(hero->GetObject());
    control->SetEnabled(true);
    control->SetEnabled(false);
    Movement* mover = HeroMover(*hero);
    // The path needs its target before FollowPath below, and the talk later turns Zad through the
    // same path.
    if (mover) zadPath->SetTarget(*mover);
    control->DisablePlayerInteraction();
    if (HubHud* hub = HubHud::Current()) hub->DeactivatePauseWindowAndBag();
    walker->GetObject().SetActive(true);
    if (Movement* platypusMover = MoverOf(platypusForest)) platypusMover->Velocity(CutsceneSpeed);
    if (mover) mover->Velocity(CutsceneSpeed);
    engine::Log::Info("Zad walks the platypus home", &GetObject());
    zadPath->FollowPath();
    platypusPath->FollowPath();
}

void PlatypusCutscene::PlatypusArrivedToHouse() {
    if (!holdingHero) return;
    sequence = StartRoutine(TalkAtTheHouse());
}

engine::Routine PlatypusCutscene::TalkAtTheHouse() {
    if (HeroControl* hero = HeroControl::Current()) hero->DisablePlayerInteraction();
    Face(platypusPathForest, Enums::Direction::Left);
    Face(zadPathForest, Enums::Direction::Right);
    if (NPCController* walker = platypusForest.Get()) walker->StartTalking();
    const std::shared_ptr<engine::Sprite> pictures[4] = {dialogue_01, dialogue_02, dialogue_03, dialogue_04};
    for (int line = 0; line < 4; ++line) {
        if (HubDialogue* hub = HubDialogue::Current())
            hub->OpenNPCDialog(platypuseHeadSprite, SpeakerId, LineKeys[line]);
        // Stays true until the line is closed, so a deactivation in between knows there is a
        // dialogue to close.
        lineOpen = true;
        if (NPCController* walker = platypusForest.Get()) walker->ShowDialog(pictures[line]);
        // The arrow for going on appears after 0.2 seconds, and after 0.4 on the last line, index
        // 3.
        co_await engine::WaitForSeconds{line == 3 ? 0.4f : 0.2f};
        HubDialogue* hub = HubDialogue::Current();
        // With no dialogue there is no input to wait for; the remaining lines are dropped and the
        // way home still follows.
        if (!hub) break;
        hub->NPCDialogShowNextArrow();
        co_await hub->WaitForInputAndCheckDialogue();
        if (HubDialogue* still = HubDialogue::Current()) still->CloseNPCDialog();
        lineOpen = false;
        if (NPCController* walker = platypusForest.Get()) walker->HideDialog();
        if (line < 3) co_await engine::WaitForSeconds{0.4f};
    }
    if (NPCController* walker = platypusForest.Get()) walker->StopTalking();
    co_await engine::WaitForSeconds{0.2f};
    // Without a house path no walk can lead to the ending, so it is called directly; otherwise the
    // hero would stay held.
    if (WayPoint* house = platypusEnterHousePath.Get())
        house->FollowPath();
    else
        PlatypusEnteredHouse();
}

void PlatypusCutscene::PlatypusEnteredHouse() {
    if (NPCController* walker = platypusForest.Get()) walker->GetObject().SetActive(false);
    engine::Log::Info("The platypus is home", &GetObject());
    GiveHeroBack();
}

void PlatypusCutscene::OnDeactivate() {
    // Stopped in every case, also after the hand-over, so no waiting step resumes on a deactivated
    // scene.
    sequence.Stop();
    // After the hand-over holdingHero is already false, and the early return also leaves the
    // cutscene camera on while the scene changes.
    if (handedToForest) return;
    // Cut off mid-way (a return to the title, the scene unloaded): the hero gets back what was taken.
    if (engine::Object* camera = vCamCutscene.Get()) camera->SetActive(false);
    if (lineOpen)
        if (HubDialogue* hub = HubDialogue::Current()) hub->CloseNPCDialog();
    lineOpen = false;
    GiveHeroBack();
}
