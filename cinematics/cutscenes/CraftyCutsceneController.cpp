/*
 * Starts the hotel cinematic when the story announces the hotel tutorial, and offers the scene
 * changes and the hero's parking as separate steps. The subscription lasts from activation to
 * deactivation, and the sequence it starts raises the story flag and shows the cinematic behind a
 * black screen.
 */
#include "cinematics/cutscenes/CraftyCutsceneController.h"
#include "cinematics/kit/HeroParking.h"
#include "engine/core/Object.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/ui/UIFader.h"

namespace {
UIFader* Fader() {
    HubHud* hud = HubHud::Current();
    return hud ? hud->GetFadeInGame() : nullptr;
}
} // namespace

void CraftyCutsceneController::OnActivate() {
    // The callback captures this component, so the subscription must end with its active time. If
    // there is no story at activation, the announcement is not heard.
    if (HubStory* story = HubStory::Current())
        hotelAnnounced = story->GetTutorialHotel().Subscribe([this] { StartHotelCinematic(); });
}

void CraftyCutsceneController::OnDeactivate() {
    // The token holds no pointer into a hub that is already gone.
    hotelAnnounced.Release();
    // Stopping here also drops a sequence still waiting under black, so the cinematic is not
    // switched on after the component has gone inactive.
    sequence.Stop();
}

void CraftyCutsceneController::StartHotelCinematic() {
    // Without a cinematic to show, the announcement is ignored and the screen does not fade.
    if (!hotelCinematic) return;
    sequence = StartRoutine(HotelSequence());
}

engine::Routine CraftyCutsceneController::HotelSequence() {
    if (UIFader* fader = Fader()) fader->FadeIn();
    co_await engine::WaitForSeconds{CoverSeconds};
    // The flag goes up before the cinematic's object is activated, so code that runs on activation
    // already finds it set.
    if (HubStory* story = HubStory::Current()) story->SetShowHotelTutorialScene(true);
    if (engine::Object* cinematic = hotelCinematic.Get()) cinematic->SetActive(true);
    if (UIFader* fader = Fader()) fader->FadeOut();
}

void CraftyCutsceneController::GotFinalPart() {
    if (HubWorld* hub = HubWorld::Current())
        if (SceneController* scenes = hub->GetSceneController()) scenes->ChangeScene(StoreScene);
}

void CraftyCutsceneController::GoToHotel() {
    if (HubWorld* hub = HubWorld::Current())
        if (SceneController* scenes = hub->GetSceneController())
            scenes->ChangeScene(HotelScene, -45.02f, -24.61f);
}

void CraftyCutsceneController::TeleportRealZad() {
    // The hero's old position is not kept here, so this class has no step that puts him back.
    if (HeroBody* hero = HeroBody::Current()) hero->GetTransform().SetPosition(HeroParking::OutOfView);
}
