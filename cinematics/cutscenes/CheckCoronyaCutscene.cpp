#include "cinematics/cutscenes/CheckCoronyaCutscene.h"
#include "cinematics/cutscenes/StoryGift.h"
#include "cinematics/records/CinematicsSaveController.h"
#include "engine/core/Log.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"

void CheckCoronyaCutscene::OnStart() {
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
            scenes->ChangeScene(TowerScene, ArrivalX, ArrivalY);
    if (HubStory* story = HubStory::Current()) story->SetIsTutorialGlassActive(true);
    engine::Log::Info("Guide: the glass is Zad's; the glass tutorial is armed", &GetObject());
}
