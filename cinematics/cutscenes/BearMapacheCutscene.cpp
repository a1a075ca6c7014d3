/*
 * Plays the crypt's discovery once and shows its settled look afterwards, chosen on activation
 * from the saved fraternityDiscovered value. StartCutscene runs Sequence, which takes the hero,
 * writes the discovery to the save, speaks three lines through Say and sets three walks going.
 * Sequence ends with the hero still held; ZadArrived changes the scene and gives him back. The
 * holdingHero flag links these stages and tells OnDeactivate whether there is anything to undo.
 */
#include "cinematics/cutscenes/BearMapacheCutscene.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "tower/floors/TowerQuestRecords.h"

namespace {

// An empty reference is skipped, so a field left unset costs only its own effect and the sequence
// goes on.
void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

void Show(const engine::Ref<NPCController>& npc) {
    if (NPCController* n = npc.Get()) n->GetObject().SetActive(true);
}

void Speed(const engine::Ref<NPCController>& npc, float speed) {
    if (NPCController* n = npc.Get())
        if (Movement* mover = n->movement.Get()) mover->velocity = speed;
}

void Interface(bool shown) {
    HubHud* hud = HubHud::Current();
    if (!hud) return;
    shown ? hud->ActivatePauseWindowAndBag() : hud->DeactivatePauseWindowAndBag();
    if (engine::Object* controls = hud->GetJoystickCanvas()) controls->SetActive(shown);
}

} // namespace

void BearMapacheCutscene::OnActivate() {
    // This is checked on each activation, so a return after the discovery goes straight to the
    // settled look: objects swapped, pulse stopped and the interaction source off.
    if (SaveData::current().fraternityDiscovered != 0) {
        for (const engine::Ref<engine::Object>& object : objsToDisable)
            SetActive(object, false);
        for (const engine::Ref<engine::Object>& object : objsToEnable)
            SetActive(object, true);
        if (TweenUtilities* pulse = tweenCrypt.Get()) pulse->KillAll();
        SetActive(interactionSource, false);
        return;
    }
    if (TweenUtilities* pulse = tweenCrypt.Get()) pulse->TweenAll();
    SetActive(interactionSource, true);
    // Remembered before the cutscene slows him to WalkSpeed; GiveHeroBack writes this value back
    // to both the mover and the hero's controller.
    if (HeroControl* hero = HeroControl::Current()) initialSpeedZad = hero->GetIniSpeed();
}

void BearMapacheCutscene::StartCutscene() {
    // Both checks are needed. Sequence finishes as soon as Zad starts walking, but holdingHero
    // stays set until he arrives, so a call during the walk is refused too.
    if (sequence.IsRunning() || holdingHero) return;
    sequence = StartRoutine(Sequence());
}

// Sequence awaits each call, so one line has been confirmed and its bubble hidden before the next
// bubble appears. The bear is looked up again after the wait because he may be gone by then.
engine::Routine BearMapacheCutscene::Say(const char* key, std::shared_ptr<engine::Sprite> bubble) {
    if (NPCController* bear = npcBearCinematic.Get()) bear->ShowDialog(bubble);
    const ScriptLine line{bearHeadSprite, BearId, key};
    co_await lines.Confirmed(line, 0.2f, 0.0f);
    if (NPCController* bear = npcBearCinematic.Get()) bear->HideDialog();
    co_await engine::WaitForSeconds{CinematicLines::AfterConfirmedSeconds};
}

engine::Routine BearMapacheCutscene::Sequence() {
    if (HeroControl* hero = HeroControl::Current()) {
        hero->DisablePlayerInteraction();
        hero->SetEnabled(false);
        // Set only when there was a hero to take, so the clean-up never gives back control that
        // was not taken.
        holdingHero = true;
    }
    Interface(false);
    if (HubHud* hud = HubHud::Current()) hud->DeactivateJournal();
    // Written first: leaving the cutscene early still counts the fraternity as found. A record 63
    // already there (an older save's) gets the flags instead of a second copy.
    SaveData& save = SaveData::current();
    save.fraternityDiscovered = 1;
    // The record is appended only if it is missing, and the marks that follow find it by its id,
    // so the append has to come first.
    TowerQuestRecords::AppendIfMissing(save.Dungeonquest, {FraternityRecordId, "", 1, 1, 1});
    TowerQuestRecords::MarkDone(save.Dungeonquest, FraternityRecordId);
    TowerQuestRecords::MarkStatueShown(save.Dungeonquest, FraternityRecordId);
    TowerQuestRecords::MarkItemTaken(save.Dungeonquest, FraternityRecordId);
    engine::Log::Info("The crypt's cutscene starts; the fraternity is discovered", &GetObject());
    SetActive(cameraCutscene, true);
    co_await engine::WaitForSeconds{3.0f};

    // The pulse ends and the two animals appear while the cutscene camera is still on; the camera
    // goes off just after.
    if (TweenUtilities* pulse = tweenCrypt.Get()) pulse->KillAll();
    Show(npcBearCinematic);
    Show(npcMapacheCinematic);
    SetActive(cameraCutscene, false);
    co_await engine::WaitForSeconds{2.0f};

    if (NPCController* bear = npcBearCinematic.Get()) bear->GiveThanks();
    if (NPCController* raccoon = npcMapacheCinematic.Get()) raccoon->GiveThanks();
    co_await engine::WaitForSeconds{0.5f};

    if (NPCController* bear = npcBearCinematic.Get()) bear->StartTalking();
    co_await Say("BearDom_Dialogue_01", dialogue_01);
    co_await Say("BearDom_Dialogue_02", dialogue_02);
    co_await Say("BearDom_Dialogue_03", dialogue_03);

    if (NPCController* bear = npcBearCinematic.Get()) bear->StopTalking();
    Speed(npcBearCinematic, WalkSpeed);
    Speed(npcMapacheCinematic, WalkSpeed);
    if (HeroBody* hero = HeroBody::Current())
        if (Movement* mover = hero->Movement()) {
            mover->velocity = WalkSpeed;
            // This only tells the path whom to move. Zad sets off at the FollowPath call that
            // closes the routine.
            if (WayPoint* walk = pathZad.Get()) walk->SetTarget(*mover);
        }
    // The starts are staggered: counted from here, the bear leaves after 1.5 seconds, the raccoon
    // after 2.0 and Zad after 3.5, so Zad walks last.
    co_await engine::WaitForSeconds{1.5f};
    if (WayPoint* walk = pathBear.Get()) walk->FollowPath();
    co_await engine::WaitForSeconds{0.5f};
    if (WayPoint* walk = pathMapache.Get()) walk->FollowPath();
    co_await engine::WaitForSeconds{1.5f};
    if (WayPoint* walk = pathZad.Get()) walk->FollowPath();
}

void BearMapacheCutscene::GiveHeroBack() {
    // Lowered here so that a deactivation after a normal ending finds nothing left to give back.
    holdingHero = false;
    Interface(true);
    if (HeroBody* hero = HeroBody::Current())
        if (Movement* mover = hero->Movement()) mover->velocity = initialSpeedZad;
    if (HeroControl* hero = HeroControl::Current()) {
        hero->SetNormalSpeed(initialSpeedZad);
        hero->SetEnabled(true);
    }
}

void BearMapacheCutscene::ZadArrived() {
    if (WayPoint* walk = pathZad.Get()) walk->StopPathPath();
    engine::Log::Info("The crypt's cutscene ends; into the fraternity", &GetObject());
    if (HubWorld* world = HubWorld::Current())
        if (SceneController* scenes = world->GetSceneController())
            scenes->ChangeScene(FraternityScene, ArrivalX, ArrivalY);
    // The journal was switched off separately from the pause and bag, and GiveHeroBack does not
    // cover it, so it is switched on here.
    if (HubHud* hud = HubHud::Current()) hud->ActivateJournal();
    GiveHeroBack();
}

void BearMapacheCutscene::OnDeactivate() {
    // Comes before the early return, so pending lines are dropped even when no hero is held.
    lines.Abandon();
    // Cut off while it held the hero (not when the hub or the hero are gone with the game).
    if (!holdingHero || !HubHud::Current() || !HeroControl::Current()) return;
    GiveHeroBack();
}
