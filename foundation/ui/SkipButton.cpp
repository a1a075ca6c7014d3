#include "foundation/ui/SkipButton.h"
#include "engine/ui/Canvas.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/core/GameController.h"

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
    GameController* hub = GameController::Instance();
    if (!hub) return;
    videoStarts = hub->eventWhenVideoStarts.Subscribe([this] { Show(); });
    videoStops = hub->eventWhenVideoStops.Subscribe([this] { Hide(); });
    if (engine::VideoPlayer* player = hub->videoPlayer.Get(); player && player->IsPlaying()) Show();
}

void SkipButton::OnDeactivate() {
    videoStarts.Release();
    videoStops.Release();
}
