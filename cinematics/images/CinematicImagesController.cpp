#include "cinematics/images/CinematicImagesController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

void CinematicImagesController::OnStart() {
    ShowOnly(nullptr);
}

void CinematicImagesController::StartCinematic() {
    if (playing.IsRunning()) {
        engine::Log::Info("Picture cinematic already playing; the second start is ignored");
        return;
    }
    playing = StartRoutine(Play());
}

void CinematicImagesController::ShowOnly(engine::Object* shown) {
    for (const engine::Ref<engine::Object>& picture : pictures)
        if (picture) picture->SetActive(picture.Get() == shown);
}

engine::Routine CinematicImagesController::Play() {
    hold.HoldHero();
    hold.HideHud();
    hold.HideMenus();
    engine::Log::Info("Picture cinematic starts with " + std::to_string(pictures.size()) + " pictures");
    for (const engine::Ref<engine::Object>& picture : pictures) {
        if (!picture) continue;
        ShowOnly(picture.Get());
        co_await engine::WaitForSeconds{secondsPerPicture};
    }
    ShowOnly(nullptr);
    hold.ReleaseAll();
    engine::Log::Info("Picture cinematic ends");
    eventWhenCinematicEnds.Invoke();
}

void CinematicImagesController::OnDeactivate() {
    if (!playing.IsRunning()) return;
    playing.Stop();
    ShowOnly(nullptr);
    hold.ReleaseAll();
}
