#include "cinematics/cutscenes/ActivateCutsceneCementeryEpilogue.h"
#include "engine/core/Log.h"
#include "foundation/faces/HubStory.h"

void ActivateCutsceneCementeryEpilogue::OnStart() {
    HubStory* story = HubStory::Current();
    if (!story || !story->GetCreditsAfterBossFight()) return;
    story->SetCreditsAfterBossFight(false);
    sequence = StartRoutine(Epilogue());
}

engine::Routine ActivateCutsceneCementeryEpilogue::Epilogue() {
    HubStory* story = HubStory::Current();
    if (!story) co_return;
    // Subscribed before the video starts: a video that ends at once (an id not in the table) still
    // reaches the badge.
    videoStops = story->GetEventWhenVideoStops().Subscribe([this] { ShowEpilogueMessage(); });
    engine::Log::Info("The epilogue's video plays", &GetObject());
    story->PlayVideo(VideoId, false, 0.0f);
    co_await engine::WaitForSeconds{0.5f};
    // A video already over must not leave him frozen for good.
    if (!videoEnded) hold.Hold();
}

void ActivateCutsceneCementeryEpilogue::ShowEpilogueMessage() {
    videoStops.Release();
    videoEnded = true;
    message = StartRoutine(EpilogueMessage());
}

engine::Routine ActivateCutsceneCementeryEpilogue::EpilogueMessage() {
    co_await engine::WaitForSeconds{1.0f};
    if (HubStory* story = HubStory::Current()) story->PreviewChapterEpilogueBadge();
    hold.Release();
    engine::Log::Info("The epilogue's badge shows", &GetObject());
}

void ActivateCutsceneCementeryEpilogue::OnDeactivate() {
    sequence.Stop();
    message.Stop();
    videoStops.Release();
    hold.Release();
}
