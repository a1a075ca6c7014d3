/*
 * Decides at scene start whether a cutscene's object is on, from the hub's show flag for its type.
 * OnStart first lets the save raise the instrument flag, then rejects unknown types, sends the
 * intro to IntroSequence, and for the rest sets ObjectToEnable from FlagOf. The intro's chain is
 * IntroSequence, the picture cinematic, then ShowIntroScene, with introHold kept until the
 * handover. GotFinalPart is a separate path that changes the scene and opens the badge once a
 * scene has loaded.
 */
#include "quests/triggers/ActivateOnStartCondition.h"
#include "cinematics/images/CinematicImagesController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/audio/MusicController.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/UIFader.h"
#include "player/movement/Movement.h"
#include <optional>
#include <string>

using Cutscene = Enums::TypeOfTowerCutscene;

// No value and false differ for OnStart: false switches the object off, no value leaves it
// untouched. The return after the switch catches a number cast from outside the list.
std::optional<bool> ActivateOnStartCondition::FlagOf(const HubStory& hub, Cutscene type) {
    switch (type) {
    case Cutscene::Owl:
        return hub.GetShowOwlCutscene();
    case Cutscene::Elephant:
        return hub.GetShowInstrumnetCutscene();
    case Cutscene::Beaver:
        return hub.GetShowBeaverCutsene();
    case Cutscene::CompanionTejon:
        return hub.GetShowCompaniopnTejonCutsene();
    case Cutscene::CraftyCoyote:
        return hub.GetShowCraftyCutsene();
    case Cutscene::EzraEntering:
        return hub.GetShowEzraEnteringScene();
    case Cutscene::Chapter4:
        return hub.GetShowChapter4Scene();
    case Cutscene::HotelTutorial:
        return hub.GetShowHotelTutorialScene();
    case Cutscene::EzraSuspiciousVillage:
        return hub.GetShowEzraSuspiciousVillageScene();
    case Cutscene::EzraSuspiciousMountains:
        return hub.GetShowEzraSuspiciousMountainScene();
    case Cutscene::ZadDadEnterVillage:
        return hub.GetShowZadDadEnterVillageScene();
    case Cutscene::Intro:
    case Cutscene::EzraSuspiciousHubParrot:
        return std::nullopt;
    }
    return std::nullopt;
}

// Checks only the two ends, so it relies on Owl being the lowest and ZadDadEnterVillage the
// highest value; a type added beyond them is refused until the bounds move.
bool ActivateOnStartCondition::IsKnownType(Cutscene type) {
    const auto value = static_cast<int>(type);
    return value >= static_cast<int>(Cutscene::Owl) &&
           value <= static_cast<int>(Cutscene::ZadDadEnterVillage);
}

// One matching record is enough. With CanDoneCinematic 1 and CinematicAlreadyDone 0 it is pending;
// 1 and 1 has been played, 0 and 0 is not yet possible.
bool ActivateOnStartCondition::InstrumentCinematicPending(const std::vector<CinematicSaveData>& cinematics) {
    for (const CinematicSaveData& record : cinematics)
        if (record.CinematicID == InstrumentCinematicId && record.CanDoneCinematic == 1 &&
            record.CinematicAlreadyDone == 0)
            return true;
    return false;
}

void ActivateOnStartCondition::OnStart() {
    HubStory* hub = HubStory::Current();
    // Comes before the type check and the flag lookup, so a gate of any type can raise the flag,
    // and an Elephant gate sees it in this same call.
    if (hub && InstrumentCinematicPending(SaveData::current().CinematicsSavedData))
        hub->SetShowInstrumnetCutscene(true);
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
        if (hub->GetShowIntroScene()) intro = StartRoutine(IntroSequence());
        return;
    }
    const std::optional<bool> flag = FlagOf(*hub, CutsceneType);
    if (!flag || !ObjectToEnable) return;
    ObjectToEnable->SetActive(*flag);
    if (*flag) engine::Log::Info("Cutscene gate " + GetObject().name + " enables " + ObjectToEnable->name);
}

engine::Routine ActivateOnStartCondition::IntroSequence() {
    HubHud* hud = HubHud::Current();
    HubWorld* hub = HubWorld::Current();
    HeroBody* hero = HeroBody::Current();
    // Taken before the first wait, so the hero is already held while the screen is black;
    // ShowIntroScene or ReleaseIntro ends it.
    introHold.Hold();
    if (UIFader* fader = hud ? hud->GetFadeInGame() : nullptr)
        if (engine::ui::Image* image = fader->uiElement.Get()) {
            image->color = {0.0f, 0.0f, 0.0f, 1.0f};
            image->GetObject().SetActive(true);
        }
    if (MusicController* music = hub ? hub->GetMusicController() : nullptr) music->StopMusic();
    if (hero && hero->Movement()) hero->Movement()->ExternalChangeDirection(Enums::Direction::Down);
    co_await engine::NextFrame{};
    // Looked up again rather than reusing hero, because the body may have gone during the wait.
    if (HeroBody* placed = HeroBody::Current())
        placed->GetTransform().SetPosition({1000.0f, 1000.0f, 1000.0f});
    hub = HubWorld::Current();
    HubWindows* windows = HubWindows::Current();
    CinematicImagesController* pictures = windows ? windows->GetCinematicImagesController() : nullptr;
    if (!pictures) {
        // Without the pictures the opening goes straight on rather than leaving a black screen.
        engine::Log::Warning("The intro has no picture cinematic; its cutscene starts at once", &GetObject());
        ShowIntroScene();
        co_return;
    }
    // Subscribed before StartCinematic, so an end raised inside that call still reaches
    // ShowIntroScene.
    picturesEnded = pictures->eventWhenCinematicEnds.Subscribe([this] { ShowIntroScene(); });
    pictures->StartCinematic();
    if (MusicController* music = hub->GetMusicController()) music->PlayMusic("intro");
}

void ActivateOnStartCondition::ShowIntroScene() {
    picturesEnded.Release();
    HubHud* hud = HubHud::Current();
    if (!hud) return;
    HubStory* story = HubStory::Current();
    hud->DeactivatePauseWindowAndBag();
    if (HeroControl* hero = HeroControl::Current()) hero->SetEnabled(false);
    if (engine::Object* canvas = hud->GetMainCanves()) canvas->SetActive(false);
    if (engine::Object* joystick = hud->GetJoystickCanvas()) joystick->SetActive(false);
    if (ObjectToEnable) ObjectToEnable->SetActive(story->GetShowIntroScene());
    if (MusicController* music = HubWorld::Current()->GetMusicController()) music->PlayMusic("wind");
    story->SetTutorialInteractionActive(story->GetShowIntroScene());
    story->SetTutorialShakeTree(story->GetShowIntroScene());
    // From here the intro's cutscene object holds the hero and gives him back.
    introHold.HandOver();
}

void ActivateOnStartCondition::GotFinalPart() {
    HubWorld* hub = HubWorld::Current();
    if (!hub) return;
    // Lowered before the scene change, so an Owl gate that starts afterwards reads false and
    // switches its object off.
    HubStory::Current()->SetShowOwlCutscene(false);
    SceneController* scenes = hub->GetSceneController();
    if (!scenes) return;
    // Subscribed before ChangeScene, so the load cannot be missed. The first scene loaded opens
    // the badge, and the handler then unsubscribes itself.
    sceneLoaded = scenes->SceneLoaded.Subscribe([this] { OpenChapter2Badge(); });
    scenes->ChangeScene(ZadHouseScene, 0.0f, 0.0f);
}

void ActivateOnStartCondition::OpenChapter2Badge() {
    sceneLoaded.Release();
    if (HubStory* hub = HubStory::Current()) hub->PreviewChapter2Badge();
}

// Only an intro gate takes introHold, so other gates leave here at once. If it is still held, the
// hero is freed and the black image from IntroSequence is faded out.
void ActivateOnStartCondition::ReleaseIntro() {
    if (!introHold.IsHeld()) return;
    introHold.Release();
    HubHud* hub = HubHud::Current();
    if (UIFader* fader = hub ? hub->GetFadeInGame() : nullptr) fader->FadeOut();
}

void ActivateOnStartCondition::OnDeactivate() {
    // Gone before the intro's object took over: nothing else would give the hero back.
    intro.Stop();
    // Cancelled before the release, so the end of the pictures cannot run ShowIntroScene after the
    // hero is given back.
    picturesEnded.Release();
    ReleaseIntro();
}
