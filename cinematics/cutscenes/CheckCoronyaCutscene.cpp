#include "cinematics/cutscenes/CheckCoronyaCutscene.h"
#include "cinematics/cutscenes/StoryGift.h"
#include "cinematics/records/CinematicsSaveController.h"
#include "engine/core/Log.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"

void CheckCoronyaCutscene::OnStart() {
    // The hub writes the scene as last played once the scene has loaded, which comes after the
    // scene's starts: the save is read a frame later.
    check = StartRoutine(CheckOnNextFrame());
}

engine::Routine CheckCoronyaCutscene::CheckOnNextFrame() {
    co_await engine::NextFrame{};
    Check();
}

void CheckCoronyaCutscene::Check() {
    if (SaveData::current().LastPlayedScene != TowerScene) return;
    CinematicsSaveController* records = saveController.Get();
    if (!records || records->CheckCutscenePlayed()) return;
    HubStory* story = HubStory::Current();
    if (!story) return;
    engine::Log::Info("Guide: the glass cutscene plays", &GetObject());
    // Listening before the call: a video the table lacks stops at once, inside PlayVideo.
    videoStopped = story->GetEventWhenVideoStops().Subscribe([this] { EndCutsceneGlass(); });
    story->PlayVideo(VideoId, false, 0.0f);
}

void CheckCoronyaCutscene::EndCutsceneGlass() {
    videoStopped.Release();
    StoryGift::Give(lupa, &GetObject());
    if (CinematicsSaveController* records = saveController.Get()) records->SaveCutscnePlayed();
    if (HubWorld* hub = HubWorld::Current())
        if (SceneController* scenes = hub->GetSceneController())
            scenes->ChangeOrReloadScene(TowerScene, ArrivalX, ArrivalY); // the room starts again
    if (HubStory* story = HubStory::Current()) story->SetIsTutorialGlassActive(true);
    engine::Log::Info("Guide: the glass is Zad's; the glass tutorial is armed", &GetObject());
}
