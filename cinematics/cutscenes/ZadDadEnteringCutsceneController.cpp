/*
 * Runs the arrival scene around a stopped clock. StartCutscene holds and parks the hero, notes the
 * hour, freezes the clock at midnight and silences both the hub's music and the scene's own
 * player. The middle operations act on the characters, fog, dialogue and hub music. EndCutscene or
 * OnDeactivate then gives the clock and the hold back, whichever comes first, with the started
 * flag keeping the clock from being restored twice.
 */
#include "cinematics/cutscenes/ZadDadEnteringCutsceneController.h"
#include "engine/core/Log.h"
#include "engine/video/PlayableDirector.h"
#include "foundation/audio/MusicController.h"
#include "foundation/audio/MusicPlayer.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWorld.h"
#include "npc/older/NPCController.h"
#include "world/hours/TimeController.h"
#include "world/weather/FogController.h"

namespace {

TimeController* Clock() {
    HubWorld* world = HubWorld::Current();
    return world ? world->GetTimeController() : nullptr;
}

MusicController* HubMusic() {
    HubWorld* world = HubWorld::Current();
    return world ? world->GetMusicController() : nullptr;
}

} // namespace

void ZadDadEnteringCutsceneController::StartCutscene() {
    hold.Hold();
    parking.Park(HeroParking::FarthestAway);
    if (TimeController* clock = Clock()) {
        // The hour is read only on the first start. If the clock showed 21 and this ran twice, a
        // second reading would store the 24 set below, and the village would never get its 21
        // back.
        if (!started) currentHour = clock->CurrentHours();
        clock->SetTime(Midnight);
        clock->SetEnabled(false);
    }
    started = true;
    StopMusic();
    if (MusicPlayer* player = musicPlayer.Get()) player->StopMusic();
    engine::Log::Info("The father enters the village at midnight; the clock waits at " +
                          std::to_string(currentHour),
                      &GetObject());
}

void ZadDadEnteringCutsceneController::ActivateSurprises() {
    if (NPCController* dad = zadDadNpc.Get()) dad->ScaredAnimation(1.0f);
    if (NPCController* ezra = ezraNpc.Get()) ezra->ShowEmotion(Enums::NpcEmotions::Alert);
}

void ZadDadEnteringCutsceneController::StartFog() {
    if (FogController* fog = fogController.Get()) fog->ActivateAlwaysNightEnabledFog();
}

void ZadDadEnteringCutsceneController::ShowDialog(const std::string& dialogKey) {
    engine::PlayableDirector* track = director.Get();
    if (!track) return;
    const ScriptLine said{headEzra, npcName, dialogKey};
    // The routine stays in a slot so that OnDeactivate can stop it halfway. Without a director
    // nothing is said, because the line works by holding the track.
    line = StartRoutine(lines.Track(said, *track, CinematicLines::TrackEnd::ConfirmedPress));
}

void ZadDadEnteringCutsceneController::StopMusic() {
    if (MusicController* music = HubMusic()) music->StopMusic();
}

void ZadDadEnteringCutsceneController::ResumeMusic() {
    if (MusicController* music = HubMusic()) music->ResumeMusic();
}

void ZadDadEnteringCutsceneController::GiveTheClockBack() {
    // Both EndCutscene and OnDeactivate come here. The second call must not act, or it would throw
    // a clock that has since moved on back to the old hour.
    if (!started) return;
    started = false;
    if (TimeController* clock = Clock()) {
        clock->SetTime(currentHour);
        clock->SetEnabled(true);
    }
}

void ZadDadEnteringCutsceneController::EndCutscene() {
    if (HubWorld* world = HubWorld::Current()) world->SetRoomSaveIndex(NextFloor);
    hold.Release();
    GiveTheClockBack();
    if (MusicPlayer* player = musicPlayer.Get()) player->PlayMusic();
    if (HubWorld* world = HubWorld::Current())
        if (SceneController* scenes = world->GetSceneController())
            scenes->ChangeScene("000_Tower_Hub", -44.49f, 51.34f);
    if (HubStory* story = HubStory::Current()) story->SetShowZadDadEnterVillageScene(false);
    engine::Log::Info("The father's arrival ends; on to the tower's hub, floor " + std::to_string(NextFloor),
                      &GetObject());
}

void ZadDadEnteringCutsceneController::OnDeactivate() {
    // A stopped routine never reaches its own closing step, so the box it may have left open is
    // closed by Abandon afterwards.
    line.Stop();
    lines.Abandon();
    // A scene gone mid-cutscene must not leave the village stuck at midnight.
    GiveTheClockBack();
    hold.Release();
}
