/*
 * Switches the button's canvas on the hub's video start and stop events, to which it is subscribed
 * only while active; it begins hidden.
 */
#include "foundation/ui/SkipButton.h"
#include "engine/ui/Canvas.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/faces/HubStory.h"

void SkipButton::Show() {
    if (engine::ui::Canvas* target = canvas.Get()) target->SetEnabled(true);
}

void SkipButton::Hide() {
    if (engine::ui::Canvas* target = canvas.Get()) target->SetEnabled(false);
}

void SkipButton::OnCreate() {
    Hide();
}

void SkipButton::OnActivate() {
    HubStory* hub = HubStory::Current();
    if (!hub) return;
    videoStarts = hub->GetEventWhenVideoStarts().Subscribe([this] { Show(); });
    videoStops = hub->GetEventWhenVideoStops().Subscribe([this] { Hide(); });
    // A video already playing sent its start event before this subscription, so its state is
    // checked directly.
    if (engine::VideoPlayer* player = hub->GetVideoPlayer(); player && player->IsPlaying()) Show();
}

void SkipButton::OnDeactivate() {
    videoStarts.Release();
    videoStops.Release();
}
