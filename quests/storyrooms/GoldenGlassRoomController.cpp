/*
 * Runs the room's two-part cinematic as a chain of coroutines. OnStart begins StartSequence, which
 * shows three lines, each closed by a key press, and then plays the video. The hub's video-stop
 * event leads through VideoFinishedPlaying and EndCinematic to EndSequence, which records the
 * death and changes the scene. lineOpen, heroComponentsOff and the two holds record what is taken
 * from the player at the moment, and OnDeactivate gives it back from them.
 */
#include "quests/storyrooms/GoldenGlassRoomController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubDialogue.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "npc/older/NPCController.h"
#include "player/interaction/PlayerInteraction.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"

void GoldenGlassRoomController::OnStart() {
    if (SaveData::current().HanzoIsDead == 1) {
        if (minionsStartCutscene) minionsStartCutscene->SetActive(false);
        engine::Log::Info("Golden glass room: Hanzo is already gone; the room stays quiet");
        return;
    }
    sequence = StartRoutine(StartSequence());
}

engine::Routine GoldenGlassRoomController::StartSequence() {
    hold.Hold();
    co_await engine::WaitForSeconds{1.0f};

    const std::shared_ptr<engine::Sprite> pictures[3] = {dialogue_01, dialogue_02, dialogue_03};
    for (int line = 0; line < 3; ++line) {
        if (line == 0)
            if (NPCController* master = cultMaster.Get()) master->StartTalking();
        HubDialogue* hub = HubDialogue::Current();
        if (!hub) co_return;
        hub->OpenNPCDialog(headDadDialogs, SpeakerId, LineKeys[line]);
        lineOpen = true;
        if (NPCController* master = cultMaster.Get()) master->ShowDialog(pictures[line]);
        co_await engine::WaitForSeconds{1.0f};
        if (HubDialogue* now = HubDialogue::Current()) now->NPCDialogShowNextArrow();
        // Read from here on only: a press before the arrow does not count.
        co_await engine::NextFrame{};
        co_await engine::WaitUntil{[] { return engine::Input::AnyKeyDown(); }};
        hold.Hold();
        if (HubDialogue* now = HubDialogue::Current()) now->CloseNPCDialog();
        lineOpen = false;
        // Line index 1 keeps its picture through the one-second pause, until index 2 shows the
        // next one; indexes 0 and 2 hide theirs.
        if (line != 1)
            if (NPCController* master = cultMaster.Get()) master->HideDialog();
        co_await engine::WaitForSeconds{1.0f};
    }

    if (NPCController* master = cultMaster.Get()) master->StopTalking();
    engine::Log::Info("Play Video");
    HubStory* hub = HubStory::Current();
    if (!hub) co_return;
    // Listening before the start: a video that cannot play ends within the call.
    videoStops = hub->GetEventWhenVideoStops().Subscribe([this] { VideoFinishedPlaying(); });
    hub->PlayVideo(DeathVideo, false, 0.0f);
    // Counts from the call to PlayVideo, not from the video's end: two seconds in, the hero is
    // moved and the minions are swapped, whether or not the video still runs.
    co_await engine::WaitForSeconds{2.0f};

    if (HeroBody* hero = HeroBody::Current()) hero->GetTransform().SetPosition(HeroAfterVideo);
    if (minionsStartCutscene) minionsStartCutscene->SetActive(false);
    if (minionsEndCutscene) minionsEndCutscene->SetActive(true);
}

// Unsubscribes first, so the end of a later video cannot run the ending again.
void GoldenGlassRoomController::VideoFinishedPlaying() {
    videoStops.Release();
    EndCinematic();
}

void GoldenGlassRoomController::EndCinematic() {
    // Its own slot: the video's end can come inside the start sequence's call to play it.
    ending = StartRoutine(EndSequence());
}

// Not symmetrical: off disables only the interaction, while on also enables the hero's control.
// Without a HeroControl it returns early and heroComponentsOff stays as it was.
void GoldenGlassRoomController::HeroComponents(bool enabled) {
    HeroControl* hero = HeroControl::Current();
    if (!hero) return;
    if (enabled) {
        hero->SetEnabled(true);
        hero->EnablePlayerInteraction();
    } else {
        if (PlayerInteraction* interaction = HeroBody::Current()->Interaction())
            interaction->SetEnabled(false);
    }
    heroComponentsOff = !enabled;
}

engine::Routine GoldenGlassRoomController::EndSequence() {
    // Recorded before the first wait, so a room left halfway through the ending still counts as
    // finished and OnStart takes its quiet branch next time.
    SaveData::current().HanzoIsDead = 1;
    engine::Log::Info("Golden glass room: Hanzo is dead");
    if (gates) gates->SetActive(false);
    HeroComponents(false);
    co_await engine::WaitForSeconds{2.0f};

    if (HeroControl* hero = HeroControl::Current()) {
        hero->DisablePlayerInteraction();
        hero->SetEnabled(false);
        if (WayPoint* path = pathZadExit.Get(); path && HeroBody::Current()->Movement()) {
            path->SetTarget(*HeroBody::Current()->Movement());
            path->FollowPath();
        }
        deadHold.Hold();
    }
    HubHud* hud = HubHud::Current();
    cover.Cover(hud ? hud->GetFadeInGame() : nullptr);
    // The walk out goes on behind the cover; the scene changes about eight seconds after the
    // video's end, 2 from the first wait plus 6 here.
    co_await engine::WaitForSeconds{6.0f};

    cover.Uncover();
    HubWorld* hub = HubWorld::Current();
    if (!hub) co_return;
    engine::Log::Info("Golden glass room: Zad is sent back to the forest");
    if (SceneController* scenes = hub->GetSceneController())
        scenes->ChangeScene(ForestScene, ForestX, ForestY);
    hub->EnableAlwaysNightMode();
    if (HeroBody* hero = HeroBody::Current()) hero->StartSadAnimation();
    // The hub's wait gives the key back from here.
    HubStory::Current()->WaitForCH4R(std::move(deadHold));
}

// Both routines stop before anything is given back, so no later step can take the hero or open a
// line again. lineOpen keeps it from closing a dialogue this room did not open.
void GoldenGlassRoomController::OnDeactivate() {
    sequence.Stop();
    ending.Stop();
    videoStops.Release();
    if (lineOpen) {
        lineOpen = false;
        if (HubDialogue* hub = HubDialogue::Current()) hub->CloseNPCDialog();
    }
    hold.Release();
    deadHold.Release();
    cover.Uncover();
    if (HeroControl* hero = HeroControl::Current()) hero->SetEnabled(true);
    if (heroComponentsOff) HeroComponents(true);
}
