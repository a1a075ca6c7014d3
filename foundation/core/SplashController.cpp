/*
 * Quiets the hub while the splash shows and leaves for the title on a key press. OnStart hides the
 * pause window and bag and OnDeactivate brings them back, so the two must stay paired.
 */
#include "foundation/core/SplashController.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "foundation/audio/MusicController.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/UIFader.h"

void SplashController::OnStart() {
    if (HubHud* hub = HubHud::Current()) {
        if (MusicController* music = HubWorld::Current()->GetMusicController()) music->StopMusic();
        hub->DeactivatePauseWindowAndBag();
        if (UIFader* fader = hub->GetFadeInGame()) {
            fader->FadeIn();
            fader->FadeOut();
        }
    }
    // Outside the hub check, so the last played scene is set even when no hub exists.
    SaveData::current().LastPlayedScene = FirstPlayScene;
}

void SplashController::OnFrame() {
    if (engine::Input::AnyKeyDown()) ChangeScene();
}

void SplashController::OnDeactivate() {
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
}

void SplashController::ChangeScene() {
    GetRuntime().Scenes().LoadScene(TitleScene, engine::LoadSceneMode::Single);
}
