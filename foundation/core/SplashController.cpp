#include "foundation/core/SplashController.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "foundation/audio/MusicController.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/UIFader.h"

void SplashController::OnStart() {
    if (GameController* hub = GameController::Instance()) {
        if (MusicController* music = hub->GetMusicController()) music->StopMusic();
        hub->DeactivatePauseWindowAndBag();
        if (UIFader* fader = hub->fadeInGame.Get()) {
            fader->FadeIn();
            fader->FadeOut();
        }
    }
    SaveData::current().LastPlayedScene = FirstPlayScene;
}

void SplashController::OnFrame() {
    if (engine::Input::AnyKeyDown()) ChangeScene();
}

void SplashController::OnDeactivate() {
    if (GameController* hub = GameController::Instance()) hub->ActivatePauseWindowAndBag();
}

void SplashController::ChangeScene() {
    GetRuntime().Scenes().LoadScene(TitleScene, engine::LoadSceneMode::Single);
}
