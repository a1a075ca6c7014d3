#include "quests/triggers/ActivateOnStartCondition.h"
#include "cinematics/images/CinematicImagesController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/audio/MusicController.h"
#include "foundation/core/GameController.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/UIFader.h"
#include "player/movement/Movement.h"
#include <string>

using Cutscene = Enums::TypeOfTowerCutscene;

bool* ActivateOnStartCondition::FlagOf(GameController& hub, Cutscene type) {
    switch (type) {
    case Cutscene::Owl:
        return &hub.showOwlCutscene;
    case Cutscene::Elephant:
        return &hub.showInstrumnetCutscene;
    case Cutscene::Beaver:
        return &hub.showBeaverCutsene;
    case Cutscene::CompanionTejon:
        return &hub.showCompaniopnTejonCutsene;
    case Cutscene::CraftyCoyote:
        return &hub.showCraftyCutsene;
    case Cutscene::EzraEntering:
        return &hub.showEzraEnteringScene;
    case Cutscene::Chapter4:
        return &hub.showChapter4Scene;
    case Cutscene::HotelTutorial:
        return &hub.showHotelTutorialScene;
    case Cutscene::EzraSuspiciousVillage:
        return &hub.showEzraSuspiciousVillageScene;
    case Cutscene::EzraSuspiciousMountains:
        return &hub.showEzraSuspiciousMountainScene;
    case Cutscene::ZadDadEnterVillage:
        return &hub.showZadDadEnterVillageScene;
    case Cutscene::Intro:
    case Cutscene::EzraSuspiciousHubParrot:
        return nullptr;
    }
    return nullptr;
}

bool ActivateOnStartCondition::IsKnownType(Cutscene type) {
    const auto value = static_cast<int>(type);
    return value >= static_cast<int>(Cutscene::Owl) &&
           value <= static_cast<int>(Cutscene::ZadDadEnterVillage);
}

bool ActivateOnStartCondition::InstrumentCinematicPending(const std::vector<CinematicSaveData>& cinematics) {
    for (const CinematicSaveData& record : cinematics)
        if (record.CinematicID == InstrumentCinematicId && record.CanDoneCinematic == 1 &&
            record.CinematicAlreadyDone == 0)
            return true;
    return false;
}

void ActivateOnStartCondition::OnStart() {
    GameController* hub = GameController::Instance();
    if (hub && InstrumentCinematicPending(SaveData::current().CinematicsSavedData))
        hub->showInstrumnetCutscene = true;
    // A bad type is the scene's mistake: said once and left alone, never thrown inside the scene start.
    if (!IsKnownType(CutsceneType)) {
        engine::Log::Error("Cutscene gate " + GetObject().name + " has an unknown cutscene type " +
                               std::to_string(static_cast<int>(CutsceneType)) +
                               "; its object is left as it is",
                           &GetObject());
        return;
    }
    if (!hub) return;
    if (CutsceneType == Cutscene::Intro) {
        if (hub->showIntroScene) intro = StartRoutine(IntroSequence());
        return;
    }
    const bool* flag = FlagOf(*hub, CutsceneType);
    if (!flag || !ObjectToEnable) return;
    ObjectToEnable->SetActive(*flag);
    if (*flag) engine::Log::Info("Cutscene gate " + GetObject().name + " enables " + ObjectToEnable->name);
}

engine::Routine ActivateOnStartCondition::IntroSequence() {
    GameController* hub = GameController::Instance();
    HeroBody* hero = HeroBody::Current();
    introHold.Hold();
    if (UIFader* fader = hub ? hub->fadeInGame.Get() : nullptr)
        if (engine::ui::Image* image = fader->uiElement.Get()) {
            image->color = {0.0f, 0.0f, 0.0f, 1.0f};
            image->GetObject().SetActive(true);
        }
    if (MusicController* music = hub ? hub->GetMusicController() : nullptr) music->StopMusic();
    if (hero && hero->Movement()) hero->Movement()->ExternalChangeDirection(Enums::Direction::Down);
    co_await engine::NextFrame{};
    GameController::PlaceHero({1000.0f, 1000.0f, 1000.0f});
    hub = GameController::Instance();
    CinematicImagesController* pictures = hub ? hub->cinematicImagesController.Get() : nullptr;
    if (!pictures) {
        // Without the pictures the opening goes straight on rather than leaving a black screen.
        engine::Log::Warning("The intro has no picture cinematic; its cutscene starts at once", &GetObject());
        ShowIntroScene();
        co_return;
    }
    picturesEnded = pictures->eventWhenCinematicEnds.Subscribe([this] { ShowIntroScene(); });
    pictures->StartCinematic();
    if (MusicController* music = hub->GetMusicController()) music->PlayMusic("intro");
}

void ActivateOnStartCondition::ShowIntroScene() {
    picturesEnded.Release();
    GameController* hub = GameController::Instance();
    if (!hub) return;
    hub->DeactivatePauseWindowAndBag();
    if (HeroControl* hero = HeroControl::Current()) hero->SetEnabled(false);
    if (hub->MainCanves) hub->MainCanves->SetActive(false);
    if (hub->JoystickCanvas) hub->JoystickCanvas->SetActive(false);
    if (ObjectToEnable) ObjectToEnable->SetActive(hub->showIntroScene);
    if (MusicController* music = hub->GetMusicController()) music->PlayMusic("wind");
    hub->tutorialInteractionActive = hub->showIntroScene;
    hub->tutorialShakeTree = hub->showIntroScene;
    // From here the intro's cutscene object holds the hero and gives him back.
    introHold.HandOver();
}

void ActivateOnStartCondition::GotFinalPart() {
    GameController* hub = GameController::Instance();
    if (!hub) return;
    hub->showOwlCutscene = false;
    SceneController* scenes = hub->GetSceneController();
    if (!scenes) return;
    sceneLoaded = scenes->SceneLoaded.Subscribe([this] { OpenChapter2Badge(); });
    scenes->ChangeScene(ZadHouseScene, 0.0f, 0.0f);
}

void ActivateOnStartCondition::OpenChapter2Badge() {
    sceneLoaded.Release();
    if (GameController* hub = GameController::Instance()) hub->PreviewChapter2Badge();
}

void ActivateOnStartCondition::ReleaseIntro() {
    if (!introHold.IsHeld()) return;
    introHold.Release();
    GameController* hub = GameController::Instance();
    if (UIFader* fader = hub ? hub->fadeInGame.Get() : nullptr) fader->FadeOut();
}

void ActivateOnStartCondition::OnDeactivate() {
    // Gone before the intro's object took over: nothing else would give the hero back.
    intro.Stop();
    picturesEnded.Release();
    ReleaseIntro();
}
