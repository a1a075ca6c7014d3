// The hub's full-screen sequences: videos, chapter badges, zone unlocks and map sequences.
#include "foundation/core/HubSequences.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/core/CinematicsData.h"
#include "foundation/core/GameController.h"
#include "foundation/core/SceneController.h"
#include "foundation/localization/TextTranslate.h"
#include "foundation/platform/Achievement.h"
#include "foundation/platform/Achievements.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/UIFader.h"
#include "foundation/ui/UIFocus.h"
#include "items/bag/InventoryWindowController.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "player/interaction/PlayerInteraction.h"
#include "player/movement/Movement.h"
#include "quests/guide/CoronyaEventController.h"
#include "screens/map/MapWindowController.h"
#include <array>
#include <cmath>

namespace {

// The one video ID the sequences branch on. It plays without screen fades or the start delay,
// listens to the skip action, and does not bring the main canvas back when it ends.
constexpr const char* IntroId = "Intro";

// Takes references that may be unset, so the sequences can switch optional scene objects without a
// check at each call.
void Show(const engine::Ref<engine::Object>& object, bool visible) {
    if (object) object->SetActive(visible);
}

struct BadgeEntry {
    const char* nameKey;
    Achievement achievement;
    const char* guideEvent; // the guide character's event after the badge; "" for none
};

// The row order is a contract. The Preview methods pass the index, so chapter 4 is row 3 and the
// epilogue, saved as chapter 6, is row 5. ChapterBadge uses the same index for hub.chapterSprites
// and tests 3 and 4 directly, so a moved row breaks all of these.
constexpr std::array<BadgeEntry, 6> Badges{{{"Chapter1OnlyName", Achievement::lv_ch1, ""},
                                            {"Chapter2OnlyName", Achievement::lv_ch2, "10"},
                                            {"Chapter3OnlyName", Achievement::lv_ch3, ""},
                                            {"Chapter4OnlyName", Achievement::lv_ch4, "29"},
                                            {"Chapter5OnlyName", Achievement::lv_ch5, "30"},
                                            {"Chapter6OnlyName", Achievement::lv_ep, "31"}}};

// Returns a reference into the current save record, so one function serves both the test and the
// write. The numbers must match MapWindowController::Zone, as ZoneUnlock casts them. Anything
// outside 0 to 3 lands on the jungle, so pass 0 to 4.
int& ZoneFlag(int zone) {
    MapSaveData& map = SaveData::current().mapSaveData;
    switch (zone) {
    case 0:
        return map.beachUnlocked;
    case 1:
        return map.desertUnlocked;
    case 2:
        return map.mountainsUnlocked;
    case 3:
        return map.swampUnlocked;
    default:
        return map.jungleUnlocked;
    }
}

} // namespace

// videos >>>

void HubSequences::PlayVideo(const std::string& IDVideoToPlay, bool isWeatherVideo, float delay) {
    // The table is loaded on first use and kept in the hub. If loading fails, entry stays null and
    // the call ends as for an unknown ID; the next call tries again.
    if (!hub.scriptableCinematics)
        hub.scriptableCinematics = engine::Resources::Load<CinematicsData>(CinematicsData::ResourcePath);
    const Cinematic* entry =
        hub.scriptableCinematics ? hub.scriptableCinematics->Find(IDVideoToPlay) : nullptr;
    if (!entry) {
        engine::Log::Warning("ID Video not found", &hub.GetObject());
        // Callers wait for the stop; without it they would wait for ever.
        hub.eventWhenVideoStops.Invoke();
        // Keeps the order of a weather video that did run: the stop event first, then the weather
        // event with the last song's index.
        if (isWeatherVideo) hub.eventAfterVideoWeatherPlays.Invoke(hub.indexLastPlayedSong);
        return;
    }
    // Set before a routine starts, because the sequences and FinishVideo compare it with the
    // intro's ID.
    hub.videoPlayed = IDVideoToPlay;
    // The level must be read before the fade-out begins: FinishVideo fades the music back to this
    // value.
    if (std::shared_ptr<engine::AudioMixer> mixer = hub.MusicMixer())
        mixer->GetFloat("MusicVolume", hub.initialMusicValue);

    // The weather path leaves the audio source and the player as they are, since
    // WeatherVideoSequence runs a fade and raises the events without them.
    if (isWeatherVideo) {
        hub.VideoRoutine = hub.StartRoutine(WeatherVideoSequence(delay));
        return;
    }
    if (engine::AudioSource* source = hub.cinematicsAudioSource.Get()) source->clip = entry->AudioClip;
    if (engine::VideoPlayer* player = hub.videoPlayer.Get()) {
        player->SetClip(entry->VideoClip);
        // Cleared before the object is activated, so activation does not start the clip;
        // PlayVideoSequence calls Play once the player is prepared.
        player->playOnAwake = false;
        player->GetObject().SetActive(true);
        player->Prepare();
    }
    hub.VideoRoutine = hub.StartRoutine(PlayVideoSequence(delay));
}

// Runs a video from the hold on the hero to FinishVideo. A skip stops this routine at whichever
// wait it has reached, so whatever it has changed by then must also be undone by
// StopVideoSequence.
engine::Routine HubSequences::PlayVideoSequence(float delay) {
    const bool intro = hub.videoPlayed == IntroId;
    videoHold.Hold(hub.Hero());
    hub.DeactivatePauseWindowAndBag();
    if (intro) Show(hub.JoystickCanvas, true);
    hub.StartFadeMusic("MusicVolume", 1.0f, 0.0f);
    if (!intro)
        if (UIFader* fader = hub.fadeInGame.Get()) fader->FadeIn();

    // With no player the condition is true at once, so the sequence goes on to its clean-up
    // instead of waiting for ever.
    co_await engine::WaitUntil{[this] { return !hub.videoPlayer || hub.videoPlayer->IsPrepared(); }};
    // A delay of zero or less means one second: 0 waits 1.0, while 2.5 waits 2.5. The wait gives
    // the fade started above time to run.
    if (!intro) co_await engine::WaitForSeconds{delay > 0.0f ? delay : 1.0f};

    if (engine::ui::RawImage* image = hub.rawImageVideoPlayer.Get()) image->material = nullptr;
    Show(hub.blackBackgroundForVideo, true);
    Show(hub.rawImageVideo, true);
    if (engine::AudioSource* source = hub.cinematicsAudioSource.Get()) source->Play();
    if (engine::VideoPlayer* player = hub.videoPlayer.Get()) player->Play();
    hub.eventWhenVideoStarts.Invoke();
    if (!intro)
        if (UIFader* fader = hub.fadeInGame.Get()) fader->FadeOut();
    Show(hub.MainCanves, false);
    // Subscribed once the clip plays, so the action does nothing while the intro is still being
    // prepared. The token is a member because StopVideoSequence has to release it after this
    // routine has been stopped.
    if (intro && hub.inputController)
        skipVideoToken = hub.inputController->ActionSkip.Subscribe([this] { SkipVideo(); });

    // The end is timed by the clip's length, read after preparation. Without a player the length
    // is 0 and the clean-up follows directly.
    const double length = hub.videoPlayer ? hub.videoPlayer->Length() : 0.0;
    co_await engine::WaitForSeconds{static_cast<float>(length)};

    if (intro) {
        // Released before the clean-up, so a late press cannot start the skip path on a video that
        // has ended.
        skipVideoToken.Release();
    } else {
        Show(hub.MainCanves, true);
        // The video objects stay up for the two seconds of this fade and are hidden after it;
        // FinishVideo then fades back out.
        if (UIFader* fader = hub.fadeInGame.Get()) fader->FadeIn();
        co_await engine::WaitForSeconds{2.0f};
    }
    Show(hub.daySky, false);
    Show(hub.nightSky, false);
    if (hub.videoPlayer) hub.videoPlayer->GetObject().SetActive(false);
    FinishVideo(false);
}

// The common end of timed and skipped videos. The ID counts as the intro only for ordinary videos,
// since videoPlayed holds a weather video's ID too. The hold goes before the stop event, so
// listeners find the hero free of it.
void HubSequences::FinishVideo(bool weather) {
    const bool intro = !weather && hub.videoPlayed == IntroId;
    // The mixer value is in decibels and the fade takes a linear volume, hence 10^(dB/20): 0 dB
    // gives 1.0 and -20 dB gives 0.1.
    hub.StartFadeMusic("MusicVolume", 1.0f, std::pow(10.0f, hub.initialMusicValue / 20.0f));
    if (engine::AudioSource* source = hub.cinematicsAudioSource.Get()) source->Stop();
    if (!intro)
        if (UIFader* fader = hub.fadeInGame.Get()) fader->FadeOut();
    Show(hub.rawImageVideo, false);
    if (!weather) Show(hub.blackBackgroundForVideo, false);
    hub.ActivatePauseWindowAndBag();
    (weather ? weatherVideoHold : videoHold).Release();
    hub.eventWhenVideoStops.Invoke();
}

void HubSequences::SkipVideo() {
    // Only a video in play can be skipped, so the stop is announced once per video.
    if (!hub.VideoRoutine.IsRunning() || hub.StopVideoRoutine.IsRunning()) return;
    // The play routine is stopped first, so its timed end cannot run FinishVideo a second time.
    hub.VideoRoutine.Stop();
    hub.StopVideoRoutine = hub.StartRoutine(StopVideoSequence());
}

// Replaces the rest of PlayVideoSequence after a skip. The intro meets no wait here and ends in
// one go; other videos get the main canvas back and a two-second fade before the player is hidden.
engine::Routine HubSequences::StopVideoSequence() {
    const bool intro = hub.videoPlayed == IntroId;
    if (intro) skipVideoToken.Release();
    if (engine::AudioSource* source = hub.cinematicsAudioSource.Get()) source->Stop();
    if (!intro) {
        Show(hub.MainCanves, true);
        if (UIFader* fader = hub.fadeInGame.Get()) fader->FadeIn();
        co_await engine::WaitForSeconds{2.0f};
    }
    if (hub.videoPlayer) hub.videoPlayer->GetObject().SetActive(false);
    FinishVideo(false);
    // Either sky object still active is taken as the sign of a weather change. The check comes
    // after FinishVideo, so the weather event follows the stop event.
    if ((hub.daySky && hub.daySky->ActiveSelf()) || (hub.nightSky && hub.nightSky->ActiveSelf())) {
        Show(hub.daySky, false);
        Show(hub.nightSky, false);
        hub.eventAfterVideoWeatherPlays.Invoke(hub.indexLastPlayedSong);
    }
}

// Ends by itself rather than through FinishVideo, as it neither fades the music nor shows the
// video image. With a delay of 0 it takes three seconds: one of waiting and two of fade.
engine::Routine HubSequences::WeatherVideoSequence(float delay) {
    weatherVideoHold.Hold(hub.Hero());
    hub.DeactivatePauseWindowAndBag();
    Show(hub.JoystickCanvas, true);
    co_await engine::WaitForSeconds{delay > 0.0f ? delay : 1.0f};

    if (hub.MainCanves)
        if (engine::ui::Canvas* canvas = hub.MainCanves->GetComponent<engine::ui::Canvas>()) {
            // There is no wait between the two calls, so the canvas is not left off for a frame,
            // and it ends enabled whatever its state was before.
            canvas->SetEnabled(false);
            canvas->SetEnabled(true);
        }
    if (UIFader* fader = hub.fadeInGame.Get()) fader->FadeIn();
    co_await engine::WaitForSeconds{2.0f};

    if (UIFader* fader = hub.fadeInGame.Get()) fader->FadeOut();
    hub.ActivatePauseWindowAndBag();
    // Hero and pause window are given back before the events, so listeners can hold or open them
    // again without this routine undoing it.
    weatherVideoHold.Release();
    Show(hub.JoystickCanvas, false);
    hub.eventWhenVideoStops.Invoke();
    hub.eventAfterVideoWeatherPlays.Invoke(hub.indexLastPlayedSong);
}

// Uses the same two routine slots as SkipVideo, so the guards cover both kinds of video. The
// caller must pick the matching skip: this path releases weatherVideoHold, the other one
// videoHold.
void HubSequences::SkipVideoWeather() {
    if (!hub.VideoRoutine.IsRunning() || hub.StopVideoRoutine.IsRunning()) return;
    hub.VideoRoutine.Stop();
    hub.StopVideoRoutine = hub.StartRoutine(StopWeatherVideoSequence());
}

engine::Routine HubSequences::StopWeatherVideoSequence() {
    skipWeatherToken.Release();
    if (engine::AudioSource* source = hub.cinematicsAudioSource.Get()) source->Stop();
    Show(hub.MainCanves, true);
    if (UIFader* fader = hub.fadeInGame.Get()) fader->FadeIn();
    co_await engine::WaitForSeconds{2.0f};
    if (hub.videoPlayer) hub.videoPlayer->GetObject().SetActive(false);
    // Passing true releases the weather hold and leaves the black background alone, which the
    // weather sequence does not show.
    FinishVideo(true);
    if ((hub.daySky && hub.daySky->ActiveSelf()) || (hub.nightSky && hub.nightSky->ActiveSelf())) {
        Show(hub.daySky, false);
        Show(hub.nightSky, false);
        Show(hub.rawImageVideoWeatherEff, false);
        hub.eventAfterVideoWeatherPlays.Invoke(hub.indexLastPlayedSong);
    }
}

// <<< videos
// chapter badges >>>

void HubSequences::PreviewChapterBadge() {
    // Shows the first chapter's badge without writing currentChapter, unlike PreviewChapter1Badge.
    StartBadge(0);
}

void HubSequences::PreviewChapter1Badge() {
    // The chapter is written before the badge starts, so code that runs during the sequence or on
    // OnChapterChanged already reads the new number.
    SaveData::current().currentChapter = 1;
    StartBadge(0);
}

void HubSequences::PreviewChapter2Badge() {
    SaveData& record = SaveData::current();
    record.currentChapter = 2;
    record.areNewItemsOnGeneralStore = 1;
    StartBadge(1);
}

void HubSequences::PreviewChapter3Badge() {
    SaveData& record = SaveData::current();
    record.currentChapter = 3;
    record.areNewItemsOnGeneralStore = 1;
    record.areNewItemsOnFlowersStore = 1;
    StartBadge(2);
}

void HubSequences::PreviewChapter4Badge() {
    // Every move raises the trigger; the badge starts once.
    if (badgeRoutine.IsRunning()) return;
    // Dropping the token keeps further moves from calling this again once the badge is over.
    // ChapterBadge releases it too, which also ends the wait when another badge was started
    // meanwhile.
    chapter4MoveToken.Release();
    SaveData::current().currentChapter = 4;
    hub.showChapter4Scene = true;
    StartBadge(3);
}

void HubSequences::PreviewChapter5Badge() {
    SaveData::current().currentChapter = 5;
    StartBadge(4);
}

void HubSequences::PreviewChapterEpilogueBadge() {
    // Released first, so the badge follows one scene load and not each later one.
    epilogueSceneToken.Release();
    SaveData::current().currentChapter = 6;
    StartBadge(5);
}

void HubSequences::PreviewChapterEpilogueBadgeAfterNextScene() {
    if (SceneController* scenes = hub.sceneController.Get())
        epilogueSceneToken = scenes->SceneLoaded.Subscribe([this] { PreviewChapterEpilogueBadge(); });
}

void HubSequences::StartBadge(int badgeIndex) {
    // Kept in a slot so that IsBadgeRunning and the chapter 4 guard can ask whether a badge is
    // still on.
    badgeRoutine = hub.StartRoutine(ChapterBadge(badgeIndex));
}

// Runs about twelve seconds: 2 for the fade, 6 with the badge shown, 3 for its reversed animation
// and 1 for the fade-out. The index goes into Badges unchecked and must be 0 to 5.
engine::Routine HubSequences::ChapterBadge(int badgeIndex) {
    const BadgeEntry& badge = Badges[static_cast<std::size_t>(badgeIndex)];
    // Index 3 is chapter 4. The hero leaves his sad animation and can interact again before the
    // badge takes its own hold.
    if (badgeIndex == 3)
        if (PlayerController* hero = hub.Hero()) {
            hero->StopSadAnimation();
            if (PlayerInteraction* interaction = hero->Interaction()) interaction->SetEnabled(true);
        }
    hub.DeactivatePauseWindowAndBag();
    hub.DeactivatePrincipalUI();
    badgeHold.Hold(hub.Hero());
    // The sprite list is filled separately from Badges and may be shorter; the image then keeps
    // its previous sprite.
    if (engine::ui::Image* image = hub.imageChapter.Get())
        if (static_cast<std::size_t>(badgeIndex) < hub.chapterSprites.size())
            image->sprite = hub.chapterSprites[badgeIndex];
    if (TextTranslate* name = hub.textChapterName.Get()) {
        name->ChangeKeyAt0(badge.nameKey);
        name->TranslateTexts();
    }
    if (UIFader* fader = hub.fadeInGame.Get()) {
        if (fader->uiElement) fader->uiElement->SetEnabled(true);
        fader->FadeIn();
    }
    co_await engine::WaitForSeconds{2.0f};

    if (hub.badgeAnim) {
        hub.badgeAnim->GetObject().SetActive(true);
        hub.badgeAnim->SetTrigger("Show");
    }
    co_await engine::WaitForSeconds{6.0f};
    if (hub.badgeAnim) hub.badgeAnim->SetTrigger("ShowReversed");
    co_await engine::WaitForSeconds{3.0f};

    if (hub.badgeAnim) {
        hub.badgeAnim->GetObject().SetActive(false);
        // Resets the animator, so the next badge starts from its initial state and not from the
        // end of the reversed animation.
        hub.badgeAnim->Rebind();
    }
    if (UIFader* fader = hub.fadeInGame.Get()) fader->FadeOut();
    co_await engine::WaitForSeconds{1.0f};

    hub.ActivatePrincipalUI();
    Achievements::Unlock(badge.achievement);
    CoronyaEventController* guide = hub.coronyaEventController.Get();
    if (guide && *badge.guideEvent != '\0') guide->CallCoronyaEvent(badge.guideEvent);
    chapter4MoveToken.Release();
    hub.ActivatePauseWindowAndBag();
    badgeHold.Release();
    // Index 4 is chapter 5. Both events come last, when the interface is back and the hold is
    // gone, so listeners may start sequences of their own.
    if (badgeIndex == 4) hub.playEarlArrivingToVillage.Invoke();
    hub.OnChapterChanged.Invoke();
}

void HubSequences::WaitForCH4R() {
    chapter4Routine = hub.StartRoutine(ChapterFourWhenMoving());
}

void HubSequences::WaitForCH4R(HeroHold&& heldUntilThen) {
    // Moved into the member before the routine starts, so the hold outlives this call;
    // ChapterFourWhenMoving releases it after its wait.
    chapter4Hold = std::move(heldUntilThen);
    WaitForCH4R();
}

// The hero must be released before the subscription is of use, because his own movement raises the
// event. The first move then starts the chapter 4 badge. Without an input controller nothing is
// armed.
engine::Routine HubSequences::ChapterFourWhenMoving() {
    co_await engine::WaitForSeconds{4.0f};
    chapter4Hold.Release();
    if (hub.inputController)
        chapter4MoveToken =
            hub.inputController->ActionMovingZad.Subscribe([this] { PreviewChapter4Badge(); });
}

// <<< chapter badges
// zones and map sequences >>>

void HubSequences::UnlockBeachZone() {
    StartZoneUnlock(0);
}
void HubSequences::UnlockDesertZone() {
    StartZoneUnlock(1);
}
void HubSequences::UnlockMountainsZone() {
    StartZoneUnlock(2);
}
void HubSequences::UnlockSwampZone() {
    StartZoneUnlock(3);
}
void HubSequences::UnlockJungleZone() {
    StartZoneUnlock(4);
}

void HubSequences::StartZoneUnlock(int zone) {
    // A nonzero flag means the zone was unlocked earlier, so the map does not open for it again.
    if (ZoneFlag(zone) != 0) return;
    hub.StartRoutine(ZoneUnlock(zone));
}

engine::Routine HubSequences::ZoneUnlock(int zone) {
    const bool beach = zone == 0;
    const auto which = static_cast<MapWindowController::Zone>(zone);
    hub.DeactivatePauseWindowAndBag();
    co_await engine::WaitForSeconds{zone == 2 ? 0.5f : 1.5f};
    if (MapWindowController* map = hub.mapController.Get()) {
        // Set before OpenWindow, so the map is already marked as part of a sequence while it
        // opens.
        map->isInCinematic = true;
        map->OpenWindow();
        map->canCloseWindow = false;
    }
    UIFocus::ClearSelection();
    // This is a plain flag and not a HeroHold, so nothing clears it if the routine is dropped. The
    // same beach test must guard the line that sets it back.
    if (!beach)
        if (PlayerController* hero = hub.Hero()) hero->controlsStopped = true;
    co_await engine::WaitForSeconds{1.0f};
    // The map is looked up again after each wait: it may be gone by then, and a pointer kept
    // across co_await would dangle.
    if (MapWindowController* map = hub.mapController.Get()) map->UnlockZone(which);
    co_await engine::WaitForSeconds{3.0f};
    if (!beach)
        if (PlayerController* hero = hub.Hero()) hero->controlsStopped = false;
    if (MapWindowController* map = hub.mapController.Get()) {
        if (engine::Object* button = map->ZoneButton(which)) UIFocus::Select(button);
        map->canCloseWindow = true;
        map->isInCinematic = false;
    }
    // Written last, so an unlock cut short leaves the flag at 0 and can be started again. It is
    // written even when there is no map to show.
    ZoneFlag(zone) = 1;
}

void HubSequences::StartMapTutorial() {
    // The tutorial, the markers and the quest highlight share this slot, as they all drive the
    // same map window.
    mapRoutine = hub.StartRoutine(MapTutorial());
}

// Leads from the bag to the map and on to the movement tutorial. The hero is held for the first
// second only; the later waits must stay in real time, or they would hang while the bag has game
// time stopped.
engine::Routine HubSequences::MapTutorial() {
    mapTutorialHold.Hold(hub.Hero());
    co_await engine::WaitForSeconds{1.0f};
    mapTutorialHold.Release();
    if (InventoryWindowController* bag = hub.inventoryWindow.Get()) {
        // The bag stops game time a second after it opens: the tutorial goes on in real time.
        bag->OpenForTutorial();
        bag->canCloseWindow = false;
    }
    co_await engine::WaitForSecondsRealtime{1.0f};
    if (TweenUtilities* icon = hub.tweenMapIcon.Get()) icon->TweenAll();
    co_await engine::WaitForSecondsRealtime{2.0f};
    if (InventoryWindowController* bag = hub.inventoryWindow.Get()) {
        // Closing is allowed again first, because the sequence now closes the bag itself.
        bag->canCloseWindow = true;
        bag->CloseWindowToMap();
    }
    if (MapWindowController* map = hub.mapController.Get()) {
        map->isInCinematic = true;
        map->OpenWindow();
    }
    // Puts the icon back to its normal size after the tween, for the next time it is shown.
    if (TweenUtilities* icon = hub.tweenMapIcon.Get())
        icon->GetObject().transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    if (MapWindowController* map = hub.mapController.Get()) map->canCloseWindow = false;
    Show(hub.tweenTowerIndicatorMap, false);
    co_await engine::WaitForSecondsRealtime{2.0f};
    Show(hub.tweenTowerIndicatorMap, true);
    co_await engine::WaitForSecondsRealtime{2.0f};
    if (MapWindowController* map = hub.mapController.Get()) {
        map->canCloseWindow = true;
        map->isInCinematic = false;
    }
    hub.tutorialMovementActive = true;
    co_await engine::WaitForSecondsRealtime{0.1f};
    if (PlayerController* hero = hub.Hero()) hero->ShowMovementTutorial();
}

void HubSequences::OpenMapForMarkers(int markerIndex) {
    mapRoutine = hub.StartRoutine(MapForMarkers(markerIndex));
}

engine::Routine HubSequences::MapForMarkers(int markerIndex) {
    // The map takes the interface's keys itself; a map that does not open leaves the hero his own.
    if (MapWindowController* map = hub.mapController.Get()) {
        map->canCloseWindow = false;
        map->isInCinematic = true;
        map->OpenWindow();
        for (engine::Object* button :
             {map->buttonBeachSelect.Get(), map->buttonDesertSelect.Get(), map->buttonJungleSelect.Get(),
              map->buttonMountainsSelect.Get(), map->buttonSwampSelect.Get(), map->buttonVillageSelect.Get(),
              map->buttonTowerSelect.Get(), map->buttonForestSelect.Get()})
            if (button) button->SetActive(false);
    }
    co_await engine::WaitForSeconds{1.5f};
    if (MapWindowController* map = hub.mapController.Get()) {
        if (markerIndex == 2) map->ShowExtraMarkersCoronyaEvent16();
        if (markerIndex == 1) map->ShowExtraMarkersCoronyaEvent08();
    }
    // An unknown index is only logged. The map is open by now, so the routine must still run on to
    // make it closable.
    if (markerIndex != 1 && markerIndex != 2)
        engine::Log::Info("OpenMapForMarkers: no markers for index " + std::to_string(markerIndex),
                          &hub.GetObject());
    co_await engine::WaitForSeconds{1.5f};
    if (MapWindowController* map = hub.mapController.Get()) {
        map->canCloseWindow = true;
        map->isInCinematic = false;
        map->SelectExitButton();
    }
}

void HubSequences::OpenMapHighlightQuest() {
    mapRoutine = hub.StartRoutine(MapHighlightQuest());
}

// Shows the last rescued villager's marker on the page of his zone, then returns to the full map
// and closes it. Both exit buttons are off meanwhile, and each path reaches the clean-up at the
// end.
engine::Routine HubSequences::MapHighlightQuest() {
    highlightQuestHold.Hold(hub.Hero());
    // Looks the map up on each call instead of capturing it, since the second call comes after
    // several waits.
    auto exits = [this](bool shown) {
        if (MapWindowController* map = hub.mapController.Get())
            for (engine::Object* exit : {map->buttonExit.Get(), map->buttonExitFullMap.Get()})
                if (exit) exit->SetActive(shown);
    };
    exits(false);
    if (MapWindowController* map = hub.mapController.Get()) {
        map->isInCinematic = true;
        map->OpenWindow();
    }
    engine::Log::Info("map opened", &hub.GetObject());
    co_await engine::WaitForSeconds{0.2f};
    if (MapWindowController* map = hub.mapController.Get()) map->canCloseWindow = false;
    co_await engine::WaitForSeconds{2.0f};

    const TowerData::Stages zone = hub.lastNPCRescuedZone;
    // Just these three zones have a page to show here; for another zone the map closes again after
    // about 2.2 seconds.
    const bool paged = zone == TowerData::Stages::Village || zone == TowerData::Stages::Forest ||
                       zone == TowerData::Stages::Beach;
    if (MapWindowController* map = hub.mapController.Get(); map && paged) {
        std::vector<NPCMapSettings>* villagers = &map->npcVillage;
        if (zone == TowerData::Stages::Village) map->ShowVillage();
        if (zone == TowerData::Stages::Forest) {
            map->ShowForest();
            villagers = &map->npcForest;
        }
        if (zone == TowerData::Stages::Beach) {
            map->ShowBeach();
            villagers = &map->npcBeach;
        }
        if (engine::Object* exit = map->buttonExit.Get()) exit->SetActive(false);
        // The page's markers all go off first, so the ones switched on below stand out.
        for (const NPCMapSettings& villager : *villagers)
            if (engine::Object* marker = villager.mapImage.Get()) marker->SetActive(false);
        // The list is copied: the map may go while the markers show one by one.
        const std::vector<NPCMapSettings> walk = *villagers;
        // Tells after each wait whether this very map still exists; the raw pointer must not be
        // used past the first co_await.
        const engine::Ref<MapWindowController> mapRef(map);
        for (const NPCMapSettings& villager : walk) {
            // Villagers are matched by their quest index. Each match takes four seconds, two
            // before its marker and two after; with no match the clean-up follows directly.
            if (villager.towerIndexQuest != hub.lastNPCRescuedSaveIndex) continue;
            co_await engine::WaitForSeconds{2.0f};
            if (engine::Object* marker = villager.mapImage.Get()) marker->SetActive(true);
            co_await engine::WaitForSeconds{2.0f};
            if (MapWindowController* shown = mapRef.Get()) shown->canCloseWindow = true;
        }
    }
    // The index is used up here, also when the zone had no page.
    hub.lastNPCRescuedSaveIndex = 0;
    if (MapWindowController* map = hub.mapController.Get()) {
        map->canCloseWindow = true;
        // The map goes back to its full view before it closes, so it is not left on a zone page.
        // The cinematic flag is cleared after CloseWindow, so the closing still counts as part of
        // the sequence.
        map->ReturnToFullMap();
        map->CloseWindow();
        map->isInCinematic = false;
    }
    exits(true);
    highlightQuestHold.Release();
}

void HubSequences::GoToForestBuildBridge() {
    forestRoutine = hub.StartRoutine(ForestBuildBridge());
}

// Each step is skipped when its object is missing, but the bridge flag is set in any case, after
// the scene change has been asked for.
engine::Routine HubSequences::ForestBuildBridge() {
    co_await engine::WaitForSeconds{2.0f};
    if (SceneController* scenes = hub.sceneController.Get()) scenes->ChangeScene("000_Forest");
    hub.isBuildingBridgeActive = true;
    if (PlayerController* hero = hub.Hero())
        if (::Movement* mover = hero->Movement()) mover->ExternalChangeDirection(Enums::Direction::Left);
}

void HubSequences::CheckIfStartQuestActive() {
    engine::Log::Warning("This seems to be old code, the Quest System changed. It did nothing.",
                         &hub.GetObject());
}

// <<< zones and map sequences
