/*
 * Frames the wolf's entrance: EnterCinematic places the hero and changes the music, and
 * EndCinematic lowers the story flag and starts Closing, which removes the track under a fade and
 * changes the music again.
 */
#include "cinematics/cutscenes/EzraCutsceneController.h"
#include "engine/core/Object.h"
#include "foundation/audio/MusicController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/ui/UIFader.h"

namespace {

void Music(const char* key) {
    if (HubWorld* world = HubWorld::Current())
        if (MusicController* music = world->GetMusicController()) music->PlayMusic(key);
}

UIFader* Fader() {
    HubHud* hud = HubHud::Current();
    return hud ? hud->GetFadeInGame() : nullptr;
}

} // namespace

void EzraCutsceneController::EnterCinematic() {
    if (HeroBody* hero = HeroBody::Current()) hero->GetTransform().SetPosition(tmpPosition);
    Music("tower");
}

void EzraCutsceneController::EndCinematic() {
    // Nothing else lowers the flag: without this the entrance would play on every visit to the hall.
    if (HubStory* story = HubStory::Current()) story->SetShowEzraEnteringScene(false);
    closing = StartRoutine(Closing());
}

// Counted from the start, the fade in takes the first second, the track is switched off at 1
// second, the fade out begins at 2 and the room camera is back at 2.2. Removing the track before
// the first wait has passed would show the cut.
engine::Routine EzraCutsceneController::Closing() {
    if (UIFader* fader = Fader()) fader->FadeIn(1.0f);
    co_await engine::WaitForSeconds{1.0f};
    if (engine::Object* shown = track.Get()) shown->SetActive(false);
    co_await engine::WaitForSeconds{1.0f};
    if (UIFader* fader = Fader()) fader->FadeOut(1.0f);
    if (engine::Object* camera = vCamRoom.Get()) camera->SetActive(false);
    co_await engine::WaitForSeconds{0.2f};
    if (engine::Object* camera = vCamRoom.Get()) camera->SetActive(true);
    Music("wind");
}
