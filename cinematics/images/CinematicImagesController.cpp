/*
 * Plays a still-picture sequence in one of two ways, chosen at the start by whether the data has
 * pages. Both ways run in the playing slot, which also guards against a second start, and both
 * take the hero and interface through hold and raise the end event last. The page way also covers
 * the screen, may swap the music and hides the main canvas, and it notes the last two in flags.
 * OnDeactivate reads the same flags to undo a run that is cut short.
 */
#include "cinematics/images/CinematicImagesController.h"
#include "cinematics/images/CinematicImagesData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "foundation/audio/MusicController.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/localization/TextTranslate.h"
#include <algorithm>

namespace {
void Show(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}
MusicController* Music() {
    HubWorld* world = HubWorld::Current();
    return world ? world->GetMusicController() : nullptr;
}
} // namespace

void CinematicImagesController::OnStart() {
    ShowOnly(nullptr);
    if (HasPages()) HidePages();
}

bool CinematicImagesController::HasPages() const {
    return cinematicData && !cinematicData->dataCollection.empty();
}

void CinematicImagesController::StartCinematic() {
    if (playing.IsRunning()) {
        engine::Log::Info("Picture cinematic already playing; the second start is ignored");
        return;
    }
    // Only data that exists but is empty earns the warning; having no data at all is the normal
    // way to ask for the picture objects.
    if (cinematicData && cinematicData->dataCollection.empty())
        engine::Log::Warning("The picture cinematic has no pages; it shows its pictures instead",
                             &GetObject());
    playing = StartRoutine(HasPages() ? PlayPages() : Play());
}

void CinematicImagesController::StartCinematicIntro() {
    if (playing.IsRunning()) return;
    // The slot is taken from the start of the delay, so a StartCinematic call during those 3
    // seconds is ignored too.
    playing = StartRoutine(DelayedStart());
}

engine::Routine CinematicImagesController::DelayedStart() {
    co_await engine::WaitForSeconds{IntroDelay};
    co_await (HasPages() ? PlayPages() : Play());
}

// The data must exist and index must be below its page count; neither is checked here. The arrow
// is hidden again because the previous page left it showing.
void CinematicImagesController::ShowPage(std::size_t index) {
    page = static_cast<int>(index);
    const CinematicImagesDataCollection& shown = cinematicData->dataCollection[index];
    if (engine::ui::Image* picture = imageUI.Get()) {
        picture->GetObject().SetActive(true);
        picture->sprite = shown.sprite;
    }
    if (TextTranslate* caption = textImage.Get()) {
        caption->GetObject().SetActive(true);
        caption->ChangeKeyAt0(shown.textTranslateKey);
        caption->TranslateTexts();
    }
    Show(arrowSkip.Get(), false);
}

void CinematicImagesController::HidePages() {
    Show(background.Get(), false);
    if (engine::ui::Image* picture = imageUI.Get()) picture->GetObject().SetActive(false);
    if (TextTranslate* caption = textImage.Get()) caption->GetObject().SetActive(false);
    Show(arrowSkip.Get(), false);
}

void CinematicImagesController::GiveBackScreen() {
    // Only a canvas that PlayPages itself switched off is shown again, so one that was already
    // hidden before the cinematic stays hidden.
    if (mainCanvasHidden)
        if (HubHud* hud = HubHud::Current()) Show(hud->GetMainCanves(), true);
    mainCanvasHidden = false;
    hold.ReleaseAll();
}

engine::Routine CinematicImagesController::PlayPages() {
    hold.HideMenus();
    hold.HoldHero();
    hold.Cover();
    musicReplaced = false;
    if (cinematicData->clipToPlay) {
        if (MusicController* music = Music()) music->StopMusic();
        if (engine::AudioSource* source = audioSource.Get()) {
            source->clip = cinematicData->clipToPlay;
            // The fade has its own slot and runs beside the pages, which do not wait for it.
            musicFade = StartRoutine(FadeMusicIn());
            musicReplaced = true;
        }
    }
    engine::Log::Info("Picture cinematic starts with " +
                      std::to_string(cinematicData->dataCollection.size()) + " pages");
    co_await engine::WaitForSeconds{CoverSeconds};
    // The first page is put up while the screen is still covered, so uncovering does not reveal an
    // empty picture. The loop below shows it again, and its reading time counts from there.
    ShowPage(0);
    hold.Uncover();
    if (HubHud* hud = HubHud::Current())
        if (engine::Object* main = hud->GetMainCanves(); main && main->ActiveSelf()) {
            main->SetActive(false);
            mainCanvasHidden = true;
        }
    Show(background.Get(), true);
    Show(arrowSkip.Get(), false);
    // The data is checked on each pass because it is a public pointer that may be cleared while
    // the routine waits.
    for (std::size_t index = 0; cinematicData && index < cinematicData->dataCollection.size(); ++index) {
        ShowPage(index);
        // Presses during this wait are not looked at, so a page stays for at least 1.5 seconds.
        co_await engine::WaitForSeconds{PageSeconds};
        Show(arrowSkip.Get(), true);
        // Only a press that begins in a frame moves on: a key held since the last page does not.
        while (!engine::Input::AnyKeyDown())
            co_await engine::NextFrame{};
    }
    hold.Cover();
    co_await engine::WaitForSeconds{CoverSeconds};
    HidePages();
    page = -1;
    if (musicReplaced) {
        musicFade = StartRoutine(FadeMusicOut());
        if (MusicController* music = Music()) music->ResumeMusic();
        musicReplaced = false;
    }
    GiveBackScreen();
    engine::Log::Info("Picture cinematic ends");
    // Raised last, so listeners find the pages hidden and the screen and hero already released.
    eventWhenCinematicEnds.Invoke();
}

engine::Routine CinematicImagesController::FadeMusicIn() {
    engine::AudioSource* source = audioSource.Get();
    if (!source) co_return;
    source->volume = 0.0f;
    source->Play();
    // The source is fetched again after each frame because it may vanish while the routine waits.
    while ((source = audioSource.Get()) && source->volume < 1.0f) {
        // The step is a fifth of the frame's share of FadeTime, so full volume takes 5 seconds: a
        // frame of 0.02 s adds 0.004, which makes 250 frames.
        source->volume = std::min(source->volume + 0.2f * engine::Time::DeltaTime() / FadeTime, 1.0f);
        co_await engine::NextFrame{};
    }
}

engine::Routine CinematicImagesController::FadeMusicOut() {
    engine::AudioSource* source = audioSource.Get();
    if (!source) co_return;
    const float start = source->volume;
    while ((source = audioSource.Get()) && source->volume > 0.0f) {
        // The step is scaled by the starting volume, so the fade lasts FadeTime however loud it
        // began: from 0.5, frames of 0.02 s take off 0.01 each and reach zero after 50.
        source->volume = std::max(source->volume - start * engine::Time::DeltaTime() / FadeTime, 0.0f);
        co_await engine::NextFrame{};
    }
    if ((source = audioSource.Get())) {
        source->Stop();
        // The old level is put back only once the source is silent, so the jump is not heard.
        source->volume = start;
    }
}

void CinematicImagesController::ShowOnly(engine::Object* shown) {
    // With nullptr no live picture matches, so all of them are hidden.
    for (const engine::Ref<engine::Object>& picture : pictures)
        if (picture) picture->SetActive(picture.Get() == shown);
}

engine::Routine CinematicImagesController::Play() {
    hold.HoldHero();
    hold.HideHud();
    hold.HideMenus();
    engine::Log::Info("Picture cinematic starts with " + std::to_string(pictures.size()) + " pictures");
    for (const engine::Ref<engine::Object>& picture : pictures) {
        // A picture that is gone takes no time: three entries with one missing last 6 seconds at
        // the default setting, not 9.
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
    // Without a running routine there is nothing to undo. When one is cut short, the end event is
    // not raised.
    if (!playing.IsRunning()) return;
    playing.Stop();
    ShowOnly(nullptr);
    if (HasPages()) HidePages();
    page = -1;
    if (musicReplaced)
        if (MusicController* music = Music()) music->ResumeMusic();
    musicReplaced = false;
    GiveBackScreen();
}
