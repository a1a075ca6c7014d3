/*
 * Stages the owl's return to the fountain and his talk with the wolf. OnStart either puts both in
 * their final places, when the save is in chapter 5, or leaves them alone, and in both cases
 * subscribes StartCinematic to the story's event. From there the scene advances through public
 * steps: StartCinematic sets the hero and the owl walking, EarlArrived starts Dialogue, and
 * Dialogue ends by starting two more walks, which EarlRelocated and ZadArrived finish. The hero's
 * speed read in OnStart is what ZadArrived and OnDeactivate restore.
 */
#include "cinematics/cutscenes/EarlReturningToVillage.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/save/SaveData.h"
#include "npc/older/NPCController.h"
#include "npc/villagers/NPCMainController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"

namespace {

// A missing character or mover is skipped silently, so the scene goes on without the turn.
void Turn(const engine::Ref<NPCController>& npc, Movement::Direction direction) {
    if (NPCController* n = npc.Get())
        if (Movement* mover = n->movement.Get()) mover->ExternalChangeDirection(direction);
}

void Show(const engine::Ref<NPCController>& npc) {
    if (NPCController* n = npc.Get()) n->GetObject().SetActive(true);
}

Movement* HeroMover() {
    HeroBody* hero = HeroBody::Current();
    return hero ? hero->Movement() : nullptr;
}

void Interface(bool shown) {
    HubHud* hud = HubHud::Current();
    if (!hud) return;
    shown ? hud->ActivatePauseWindowAndBag() : hud->DeactivatePauseWindowAndBag();
    if (engine::Object* controls = hud->GetJoystickCanvas()) controls->SetActive(shown);
}

} // namespace

void EarlReturningToVillage::OnStart() {
    if (HeroControl* hero = HeroControl::Current()) zadIniSpeed = hero->GetIniSpeed();
    if (HubStory* story = HubStory::Current())
        badgeEnded = story->GetPlayEarlArrivingToVillage().Subscribe([this] { StartCinematic(); });
    // With chapter 5 saved, the owl is put straight at zadTransformPos, not at
    // earlTransformPosInitial, which is where StartCinematic has him begin his walk.
    if (SaveData::current().currentChapter == 5) {
        Place(ezraNPCController, ezraTransformPos);
        Place(earlNPCController, zadTransformPos);
        Show(ezraNPCController);
        Show(earlNPCController);
        ChangeToDownOwl();
        ChangeToLeftOwl();
    }
}

void EarlReturningToVillage::Place(const engine::Ref<NPCController>& npc, engine::Vector3 at) {
    if (NPCController* n = npc.Get()) n->GetTransform().SetPosition(at);
}

void EarlReturningToVillage::ChangeToDownOwl() {
    Turn(earlNPCController, Movement::Direction::Down);
}
void EarlReturningToVillage::ChangeToLeftOwl() {
    Turn(earlNPCController, Movement::Direction::Left);
}
void EarlReturningToVillage::ChangeToRightOwl() {
    Turn(earlNPCController, Movement::Direction::Right);
}
void EarlReturningToVillage::ChangeToUpOwl() {
    Turn(earlNPCController, Movement::Direction::Up);
}

void EarlReturningToVillage::TurnHeroLeft() {
    if (Movement* mover = HeroMover()) mover->ExternalChangeDirection(Movement::Direction::Left);
}

void EarlReturningToVillage::StartCinematic() {
    engine::Log::Info("The owl comes back to the village", &GetObject());
    cinematicHold.Hold();
    if (engine::Object* camera = vCam.Get()) camera->SetActive(true);
    // His conversation is broken off here, while his everyday object is still active; that object
    // is switched off further down, once the scene's own Ezra is shown.
    if (NPCMainController* ezra = ezraMainController.Get()) ezra->InterruptInteraction();
    Place(ezraNPCController, ezraTransformPos);
    Place(earlNPCController, earlTransformPosInitial);
    if (Movement* mover = HeroMover()) {
        if (WayPoint* walk = zadEnterWaypoint.Get()) {
            walk->SetTarget(*mover);
            walk->FollowPath();
        }
        // Only the target is set now. This path is not followed until the end of Dialogue.
        if (WayPoint* away = pathZadMoveAwayFountain.Get()) away->SetTarget(*mover);
    }
    TurnHeroLeft();
    // Letting go of a hold can give the hero his interaction back, so it is released before the
    // hero is switched off explicitly, not after.
    cinematicHold.Release();
    if (HeroControl* hero = HeroControl::Current()) {
        hero->SetEnabled(false);
        hero->DisablePlayerInteraction();
        // Set only when there was a hero control to switch off; it tells OnDeactivate that there
        // is something to restore.
        heroOff = true;
    }
    Interface(false);
    Show(ezraNPCController);
    Show(earlNPCController);
    if (NPCMainController* ezra = ezraMainController.Get()) ezra->GetObject().SetActive(false);
    if (WayPoint* walk = pathEarlArriving.Get()) walk->FollowPath();
}

void EarlReturningToVillage::OnZadArrived() {
    // Kept through the whole conversation and released at the end of Dialogue.
    hold.Hold();
    TurnHeroLeft();
}

void EarlReturningToVillage::EarlArrived() {
    TurnHeroLeft();
    // A repeated arrival while the lines are running would otherwise start the conversation again
    // from its first line.
    if (dialogue.IsRunning()) return;
    dialogue = StartRoutine(Dialogue());
}

// The line is taken by reference and used across a wait, so the caller must keep it alive until
// this routine ends; Dialogue does so with named locals. The bubble is a shared pointer taken by
// value, so its picture stays alive as long as the routine does.
engine::Routine EarlReturningToVillage::Line(NPCController* speaker, const ScriptLine& line,
                                             std::shared_ptr<engine::Sprite> bubble) {
    if (speaker) speaker->ShowDialog(bubble);
    co_await lines.Polled(line, 0.2f);
}

// Ends one speaker's run of lines. The owl is turned down whoever was speaking, so a block that
// needs him to look elsewhere must turn him again afterwards. A null speaker skips only the
// talking and the bubble; the line is still closed and the pause of one second kept.
engine::Routine EarlReturningToVillage::EndBlock(NPCController* speaker) {
    if (speaker) speaker->StopTalking();
    ChangeToDownOwl();
    lines.Close();
    if (speaker) speaker->HideDialog();
    co_await engine::WaitForSeconds{1.0f};
}

engine::Routine EarlReturningToVillage::Dialogue() {
    NPCController* earl = earlNPCController.Get();
    NPCController* ezra = ezraNPCController.Get();
    // These two helpers bind the head picture and the speaker's id, so that each line below
    // differs only in its key.
    auto earlSays = [this](const char* key) { return ScriptLine{headOwlDialogs, EarlId, key}; };
    auto ezraSays = [this](const char* key) { return ScriptLine{headEzraDialogs, EzraId, key}; };

    ChangeToDownOwl();
    ChangeToRightOwl();
    co_await engine::WaitForSeconds{1.0f};
    if (HeroBody* hero = HeroBody::Current()) hero->Suprise();
    // With the second before the surprise, the first line comes about 2.6 seconds after the
    // routine starts.
    co_await engine::WaitForSeconds{1.6f};

    if (earl) earl->StartTalking();
    const ScriptLine l1 = earlSays("Owl_EarlFountainAnimation_01");
    co_await Line(earl, l1, image01);
    const ScriptLine l2 = earlSays("Owl_EarlFountainAnimation_02");
    co_await Line(earl, l2, image02);
    co_await EndBlock(earl);

    ChangeToLeftOwl();
    if (earl) earl->StartTalking();
    const ScriptLine l3 = earlSays("Owl_EarlFountainAnimation_03");
    co_await Line(earl, l3, image03);
    const ScriptLine l4 = earlSays("Owl_EarlFountainAnimation_04");
    co_await Line(earl, l4, image04);
    const ScriptLine l5 = earlSays("Owl_EarlFountainAnimation_05");
    co_await Line(earl, l5, image05);
    co_await EndBlock(earl);

    if (ezra) ezra->StartTalking();
    const ScriptLine l9 = ezraSays("Wolf_EzraFountainAnimation_09");
    co_await Line(ezra, l9, image09);
    const ScriptLine l10 = ezraSays("Wolf_EzraFountainAnimation_10");
    co_await Line(ezra, l10, image10);
    co_await EndBlock(ezra);

    ChangeToRightOwl();
    if (ezra) ezra->StartTalking();
    const ScriptLine l11 = ezraSays("Wolf_EzraFountainAnimation_11");
    co_await Line(ezra, l11, image11);
    const ScriptLine l12 = ezraSays("Wolf_EzraFountainAnimation_12");
    co_await Line(ezra, l12, image12);
    co_await EndBlock(ezra);

    hold.Release();
    // The release above may have given interaction back, and the hero still has to walk away
    // undisturbed.
    if (HeroControl* hero = HeroControl::Current()) hero->DisablePlayerInteraction();
    if (Movement* mover = HeroMover()) mover->velocity = WalkSpeed;
    // Both walks start together and neither is awaited. The routine ends here, so IsTalking is
    // already false while they are under way.
    if (WayPoint* walk = pathEarlRelocateNearFountain.Get()) walk->FollowPath();
    if (WayPoint* walk = pathZadMoveAwayFountain.Get()) walk->FollowPath();
}

void EarlReturningToVillage::EarlRelocated() {
    // The same two turns as in OnStart, so the owl ends up facing the same way whether the scene
    // was played or skipped.
    ChangeToDownOwl();
    ChangeToLeftOwl();
}

void EarlReturningToVillage::ZadArrived() {
    // Undoes the WalkSpeed that Dialogue set for the walk away from the fountain.
    if (Movement* mover = HeroMover()) mover->velocity = zadIniSpeed;
    if (HeroControl* hero = HeroControl::Current()) {
        hero->SetNormalSpeed(zadIniSpeed);
        hero->SetEnabled(true);
        hero->DisablePlayerInteraction();
    }
    heroOff = false;
    // With no other key held, this gives the hero his interaction back.
    hold.Release();
    if (HubHud* hud = HubHud::Current()) hud->ActivatePauseWindowAndBag();
    if (engine::Object* camera = vCam.Get()) camera->SetActive(false);
    engine::Log::Info("The owl has his place by the fountain", &GetObject());
}

void EarlReturningToVillage::ShowLastDialogEarl() {
    lastLine = StartRoutine(LastLine({headOwlDialogs, EarlId, "Owl_EarlFountainAnimation_06"}));
}

void EarlReturningToVillage::ShowLastDialogEzra() {
    lastLine = StartRoutine(LastLine({headEzraDialogs, EzraId, "Wolf_EzraFountainAnimation_13"}));
}

// The line is taken by value because both callers pass a temporary, which is gone once
// StartRoutine returns, while this routine still needs it after its waits.
engine::Routine EarlReturningToVillage::LastLine(ScriptLine line) {
    hold.Hold();
    co_await lines.Confirmed(line, 0.0f, 0.5f);
    hold.Release();
}

void EarlReturningToVillage::OnDeactivate() {
    // Released first, so the story's event can no longer start the scene on a component that is
    // shutting down.
    badgeEnded.Release();
    lines.Abandon();
    cinematicHold.Release();
    hold.Release();
    // Still true only when the scene was cut off between StartCinematic and ZadArrived; otherwise
    // the hero is left as he is.
    if (heroOff) {
        heroOff = false;
        if (HeroControl* hero = HeroControl::Current()) {
            hero->SetEnabled(true);
            hero->EnablePlayerInteraction();
        }
        if (Movement* mover = HeroMover()) mover->velocity = zadIniSpeed;
    }
}
