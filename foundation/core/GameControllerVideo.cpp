// The hub's full-screen sequences: videos, chapter badges, zone unlocks and map sequences.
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
#include "items/InventoryWindowController.h"
#include "player/InputController.h"
#include "player/Movement.h"
#include "player/PlayerController.h"
#include "player/PlayerInteraction.h"
#include "quests/CoronyaEventController.h"
#include "screens/MapWindowController.h"
#include <array>
#include <cmath>

namespace {

// These keys name who is holding the hero. A sequence has to resume with the key it stopped with,
// which is why FinishVideo chooses between the first two by its weather flag.
constexpr const char* VideoKey = "gcontroller_video";
constexpr const char* WeatherVideoKey = "gcontroller_videoweather";
constexpr const char* BadgeKey = "gcontroller_chapterbadge";
constexpr const char* MapTutorialKey = "gcontroller_maptutorial";
constexpr const char* HighlightQuestKey = "gcontroller_openmaphighlightquest";
constexpr const char* IntroId = "Intro";

void Show(const engine::Ref<engine::Object>& object, bool visible) {
    if (object) object->SetActive(visible);
}

struct BadgeEntry {
    const char* nameKey;
    Achievement achievement;
    const char* guideEvent; // the guide character's event after the badge; "" for none
};

// The index is the chapter number less one, and chapterSprites follows the same order: chapter 4
// is entry 3 and the epilogue, saved as chapter 6, is entry 5.
constexpr std::array<BadgeEntry, 6> Badges{{{"Chapter1OnlyName", Achievement::lv_ch1, ""},
                                            {"Chapter2OnlyName", Achievement::lv_ch2, "10"},
                                            {"Chapter3OnlyName", Achievement::lv_ch3, ""},
                                            {"Chapter4OnlyName", Achievement::lv_ch4, "29"},
                                            {"Chapter5OnlyName", Achievement::lv_ch5, "30"},
                                            {"Chapter6OnlyName", Achievement::lv_ep, "31"}}};

// Returns a reference into the current save record, so the same call serves to test a flag and to
// set it. Zero means locked. Any number outside 0 to 3 selects the jungle.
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

void GameController::PlayVideo(const std::string& IDVideoToPlay, bool isWeatherVideo, float delay) {
    // The cinematics table is loaded on first need and then kept.
    if (!scriptableCinematics)
        scriptableCinematics = engine::Resources::Load<CinematicsData>(CinematicsData::ResourcePath);
    const Cinematic* entry = scriptableCinematics ? scriptableCinematics->Find(IDVideoToPlay) : nullptr;
    if (!entry) {
        engine::Log::Warning("ID Video not found", &GetObject());
        // Callers wait for the stop; without it they would wait for ever.
        eventWhenVideoStops.Invoke();
        if (isWeatherVideo) eventAfterVideoWeatherPlays.Invoke(indexLastPlayedSong);
        return;
    }
    // The id and the current music level are stored before a routine starts, because the sequences
    // and FinishVideo read them later to tell the intro apart and to restore the volume.
    videoPlayed = IDVideoToPlay;
    if (std::shared_ptr<engine::AudioMixer> mixer = MusicMixer())
        mixer->GetFloat("MusicVolume", initialMusicValue);

    // The weather branch leaves before the clip is set: its sequence is a fade, not a playback. An
    // entry with the given id must exist all the same, or the check above ends the call.
    if (isWeatherVideo) {
        VideoRoutine = StartRoutine(WeatherVideoSequence(delay));
        return;
    }
    if (engine::AudioSource* source = cinematicsAudioSource.Get()) source->clip = entry->AudioClip;
    if (engine::VideoPlayer* player = videoPlayer.Get()) {
        player->SetClip(entry->VideoClip);
        // Cleared before the object is switched on, so that playback begins with the Play call in
        // PlayVideoSequence, once the clip is prepared.
        player->playOnAwake = false;
        player->GetObject().SetActive(true);
        player->Prepare();
    }
    VideoRoutine = StartRoutine(PlayVideoSequence(delay));
}

// Holds the hero and the menus, waits for the clip, plays it for its full length and hands over to
// FinishVideo. The intro differs throughout: it has no fades, ignores the delay and can be skipped
// through the skip action. References are fetched anew after each wait, since their objects may
// have gone in the meantime.
engine::Routine GameController::PlayVideoSequence(float delay) {
    const bool intro = videoPlayed == IntroId;
    if (PlayerController* hero = Hero()) hero->StopPlayerActions(VideoKey);
    DeactivatePauseWindowAndBag();
    if (intro) Show(JoystickCanvas, true);
    StartFadeMusic("MusicVolume", 1.0f, 0.0f);
    if (!intro)
        if (UIFader* fader = fadeInGame.Get()) fader->FadeIn();

    // A missing player counts as ready, so the sequence still reaches its end and announces the
    // stop.
    co_await engine::WaitUntil{[this] { return !videoPlayer || videoPlayer->IsPrepared(); }};
    // A delay of zero or less becomes one second: 0 waits 1.0, 2.5 waits 2.5.
    if (!intro) co_await engine::WaitForSeconds{delay > 0.0f ? delay : 1.0f};

    if (engine::ui::RawImage* image = rawImageVideoPlayer.Get()) image->material = nullptr;
    Show(blackBackgroundForVideo, true);
    Show(rawImageVideo, true);
    if (engine::AudioSource* source = cinematicsAudioSource.Get()) source->Play();
    if (engine::VideoPlayer* player = videoPlayer.Get()) player->Play();
    eventWhenVideoStarts.Invoke();
    if (!intro)
        if (UIFader* fader = fadeInGame.Get()) fader->FadeOut();
    Show(MainCanves, false);
    // The subscription lives as long as the token, so each way out of the intro has to release it:
    // the normal end below, or StopVideoSequence after a skip.
    if (intro && inputController)
        skipVideoToken = inputController->ActionSkip.Subscribe([this] { SkipVideo(); });

    // The length is read only now, after preparation. The end is timed from it and not reported by
    // the player; without a player it is 0 and the sequence goes on to its closing steps.
    const double length = videoPlayer ? videoPlayer->Length() : 0.0;
    co_await engine::WaitForSeconds{static_cast<float>(length)};

    if (intro) {
        skipVideoToken.Release();
    } else {
        Show(MainCanves, true);
        if (UIFader* fader = fadeInGame.Get()) fader->FadeIn();
        // Time for the fade to cover the screen before the picture is taken away behind it.
        co_await engine::WaitForSeconds{2.0f};
    }
    Show(daySky, false);
    Show(nightSky, false);
    if (videoPlayer) videoPlayer->GetObject().SetActive(false);
    FinishVideo(false);
}

// The closing steps shared by a video that ran out, a skipped video and a skipped weather
// sequence. The stop event comes last, so listeners run after the menus and the hero have been
// released.
void GameController::FinishVideo(bool weather) {
    const bool intro = !weather && videoPlayed == IntroId;
    // The mixer level was stored in decibels while the fade takes a linear factor, hence the
    // conversion: 0 dB gives 1.0 and -20 dB gives 10^-1, or 0.1.
    StartFadeMusic("MusicVolume", 1.0f, std::pow(10.0f, initialMusicValue / 20.0f));
    if (engine::AudioSource* source = cinematicsAudioSource.Get()) source->Stop();
    if (!intro)
        if (UIFader* fader = fadeInGame.Get()) fader->FadeOut();
    Show(rawImageVideo, false);
    // The weather sequences do not show the black background, so they leave it alone here.
    if (!weather) Show(blackBackgroundForVideo, false);
    ActivatePauseWindowAndBag();
    if (PlayerController* hero = Hero()) hero->ResumePlayerActions(weather ? WeatherVideoKey : VideoKey);
    eventWhenVideoStops.Invoke();
}

void GameController::SkipVideo() {
    // Only a video in play can be skipped, so the stop is announced once per video.
    if (!VideoRoutine.IsRunning() || StopVideoRoutine.IsRunning()) return;
    // Stopping the routine cuts off everything PlayVideoSequence had left to do, so
    // StopVideoSequence has to do the tidying itself. A second skip during its two-second fade is
    // turned away by the check above.
    VideoRoutine.Stop();
    StopVideoRoutine = StartRoutine(StopVideoSequence());
}

engine::Routine GameController::StopVideoSequence() {
    const bool intro = videoPlayed == IntroId;
    if (intro) skipVideoToken.Release();
    if (engine::AudioSource* source = cinematicsAudioSource.Get()) source->Stop();
    if (!intro) {
        Show(MainCanves, true);
        if (UIFader* fader = fadeInGame.Get()) fader->FadeIn();
        co_await engine::WaitForSeconds{2.0f};
    }
    if (videoPlayer) videoPlayer->GetObject().SetActive(false);
    FinishVideo(false);
    // A sky object that is still on marks a weather change in progress. Its state must be read
    // before both are hidden, and the event then tells listeners which song it belonged to.
    if ((daySky && daySky->ActiveSelf()) || (nightSky && nightSky->ActiveSelf())) {
        Show(daySky, false);
        Show(nightSky, false);
        eventAfterVideoWeatherPlays.Invoke(indexLastPlayedSong);
    }
}

// Covers a weather change with a fade while the hero and the menus are held. It does not go
// through FinishVideo, so it releases them and raises both events itself, the general stop first
// and the weather event second.
engine::Routine GameController::WeatherVideoSequence(float delay) {
    if (PlayerController* hero = Hero()) hero->StopPlayerActions(WeatherVideoKey);
    DeactivatePauseWindowAndBag();
    Show(JoystickCanvas, true);
    co_await engine::WaitForSeconds{delay > 0.0f ? delay : 1.0f};

    if (MainCanves)
        if (engine::ui::Canvas* canvas = MainCanves->GetComponent<engine::ui::Canvas>()) {
            // Switching off and on in one go leaves the canvas enabled, whatever its state was
            // before.
            canvas->SetEnabled(false);
            canvas->SetEnabled(true);
        }
    if (UIFader* fader = fadeInGame.Get()) fader->FadeIn();
    co_await engine::WaitForSeconds{2.0f};

    if (UIFader* fader = fadeInGame.Get()) fader->FadeOut();
    ActivatePauseWindowAndBag();
    if (PlayerController* hero = Hero()) {
        hero->ResumePlayerActions(WeatherVideoKey);
        // This second hold was not taken by this sequence, but it is released here along with its
        // own.
        hero->ResumePlayerActions("companioncutscene");
    }
    Show(JoystickCanvas, false);
    eventWhenVideoStops.Invoke();
    eventAfterVideoWeatherPlays.Invoke(indexLastPlayedSong);
}

void GameController::SkipVideoWeather() {
    if (!VideoRoutine.IsRunning() || StopVideoRoutine.IsRunning()) return;
    VideoRoutine.Stop();
    // As with SkipVideo, the interrupted sequence does not resume, so the replacement must release
    // the hero. It does so through FinishVideo(true), which uses the weather key.
    StopVideoRoutine = StartRoutine(StopWeatherVideoSequence());
}

engine::Routine GameController::StopWeatherVideoSequence() {
    skipWeatherToken.Release();
    if (engine::AudioSource* source = cinematicsAudioSource.Get()) source->Stop();
    Show(MainCanves, true);
    if (UIFader* fader = fadeInGame.Get()) fader->FadeIn();
    co_await engine::WaitForSeconds{2.0f};
    if (videoPlayer) videoPlayer->GetObject().SetActive(false);
    FinishVideo(true);
    if ((daySky && daySky->ActiveSelf()) || (nightSky && nightSky->ActiveSelf())) {
        Show(daySky, false);
        Show(nightSky, false);
        Show(rawImageVideoWeatherEff, false);
        eventAfterVideoWeatherPlays.Invoke(indexLastPlayedSong);
    }
}

// <<< videos
// chapter badges >>>

void GameController::PreviewChapterBadge() {
    // Shows the first badge without touching the saved chapter, unlike the numbered methods below,
    // which store their chapter before the badge starts.
    StartBadge(0);
}

void GameController::PreviewChapter1Badge() {
    SaveData::current().currentChapter = 1;
    StartBadge(0);
}

void GameController::PreviewChapter2Badge() {
    SaveData& record = SaveData::current();
    record.currentChapter = 2;
    record.areNewItemsOnGeneralStore = 1;
    StartBadge(1);
}

void GameController::PreviewChapter3Badge() {
    SaveData& record = SaveData::current();
    record.currentChapter = 3;
    record.areNewItemsOnGeneralStore = 1;
    record.areNewItemsOnFlowersStore = 1;
    StartBadge(2);
}

void GameController::PreviewChapter4Badge() {
    // Every move raises the trigger; the badge starts once.
    if (badgeRoutine.IsRunning()) return;
    // Dropping the subscription makes this a one-time reaction: later moves no longer reach this
    // method.
    chapter4MoveToken.Release();
    SaveData::current().currentChapter = 4;
    showChapter4Scene = true;
    StartBadge(3);
}

void GameController::PreviewChapter5Badge() {
    SaveData::current().currentChapter = 5;
    StartBadge(4);
}

void GameController::PreviewChapterEpilogueBadge() {
    // Makes the scene subscription fire once; otherwise every later scene load would show the
    // epilogue badge again. A direct call also cancels a subscription still waiting.
    epilogueSceneToken.Release();
    SaveData::current().currentChapter = 6;
    StartBadge(5);
}

void GameController::PreviewChapterEpilogueBadgeAfterNextScene() {
    if (SceneController* scenes = sceneController.Get())
        epilogueSceneToken = scenes->SceneLoaded.Subscribe([this] { PreviewChapterEpilogueBadge(); });
}

void GameController::StartBadge(int badgeIndex) {
    // The handle is kept because PreviewChapter4Badge uses it to tell whether a badge is already
    // showing.
    badgeRoutine = StartRoutine(ChapterBadge(badgeIndex));
}

// Runs one badge from fade to fade in about 12 seconds: 2 to darken, 6 with the badge shown, 3 for
// it to leave and 1 to clear. The hero, the menus and the HUD are held throughout. badgeIndex must
// be 0 to 5, since it indexes Badges directly.
engine::Routine GameController::ChapterBadge(int badgeIndex) {
    const BadgeEntry& badge = Badges[static_cast<std::size_t>(badgeIndex)];
    // Index 3 is chapter 4, the one badge that first ends the hero's sad animation and gives
    // interaction back.
    if (badgeIndex == 3)
        if (PlayerController* hero = Hero()) {
            hero->StopSadAnimation();
            if (PlayerInteraction* interaction = hero->Interaction()) interaction->SetEnabled(true);
        }
    DeactivatePauseWindowAndBag();
    DeactivatePrincipalUI();
    if (PlayerController* hero = Hero()) hero->StopPlayerActions(BadgeKey);
    if (engine::ui::Image* image = imageChapter.Get())
        if (static_cast<std::size_t>(badgeIndex) < chapterSprites.size())
            image->sprite = chapterSprites[badgeIndex];
    if (TextTranslate* name = textChapterName.Get()) {
        name->ChangeKeyAt0(badge.nameKey);
        name->TranslateTexts();
    }
    if (UIFader* fader = fadeInGame.Get()) {
        if (fader->uiElement) fader->uiElement->SetEnabled(true);
        fader->FadeIn();
    }
    co_await engine::WaitForSeconds{2.0f};

    if (badgeAnim) {
        badgeAnim->GetObject().SetActive(true);
        badgeAnim->SetTrigger("Show");
    }
    co_await engine::WaitForSeconds{6.0f};
    if (badgeAnim) badgeAnim->SetTrigger("ShowReversed");
    co_await engine::WaitForSeconds{3.0f};

    if (badgeAnim) {
        badgeAnim->GetObject().SetActive(false);
        // Puts the animator back to its starting state, so the next badge does not begin from the
        // end of this one.
        badgeAnim->Rebind();
    }
    if (UIFader* fader = fadeInGame.Get()) fader->FadeOut();
    co_await engine::WaitForSeconds{1.0f};

    ActivatePrincipalUI();
    Achievements::Unlock(badge.achievement);
    CoronyaEventController* guide = coronyaEventController.Get();
    // The empty string stands for no event, so chapters 1 and 3 pass without a call to the guide.
    if (guide && *badge.guideEvent != '\0') guide->CallCoronyaEvent(badge.guideEvent);
    chapter4MoveToken.Release();
    ActivatePauseWindowAndBag();
    if (PlayerController* hero = Hero()) hero->ResumePlayerActions(BadgeKey);
    // Index 4 is chapter 5. Both events are raised after the hero is released, and
    // OnChapterChanged follows every badge.
    if (badgeIndex == 4) playEarlArrivingToVillage.Invoke();
    OnChapterChanged.Invoke();
}

void GameController::WaitForCH4R() {
    chapter4Routine = StartRoutine(ChapterFourWhenMoving());
}

// Gives the hero back after four seconds and only then listens for movement, so that the first
// move after the release brings up the chapter 4 badge.
engine::Routine GameController::ChapterFourWhenMoving() {
    co_await engine::WaitForSeconds{4.0f};
    if (PlayerController* hero = Hero()) hero->ResumePlayerActions("Hanzodead");
    if (inputController)
        chapter4MoveToken = inputController->ActionMovingZad.Subscribe([this] { PreviewChapter4Badge(); });
}

// <<< chapter badges
// zones and map sequences >>>

void GameController::UnlockBeachZone() {
    StartZoneUnlock(0);
}
void GameController::UnlockDesertZone() {
    StartZoneUnlock(1);
}
void GameController::UnlockMountainsZone() {
    StartZoneUnlock(2);
}
void GameController::UnlockSwampZone() {
    StartZoneUnlock(3);
}
void GameController::UnlockJungleZone() {
    StartZoneUnlock(4);
}

void GameController::StartZoneUnlock(int zone) {
    // A zone that is already unlocked does not replay its sequence.
    if (ZoneFlag(zone) != 0) return;
    StartRoutine(ZoneUnlock(zone));
}

// Opens the map and keeps it from closing while the zone is revealed. The whole takes 5.5 seconds
// (1.5 + 1 + 3), or 4.5 for zone 2, the mountains, whose first wait is 0.5. The beach alone leaves
// the hero's controls running.
engine::Routine GameController::ZoneUnlock(int zone) {
    const bool beach = zone == 0;
    DeactivatePauseWindowAndBag();
    co_await engine::WaitForSeconds{zone == 2 ? 0.5f : 1.5f};
    if (MapWindowController* map = mapController.Get()) {
        map->OpenWindow();
        map->canCloseWindow = false;
    }
    if (!beach)
        if (PlayerController* hero = Hero()) hero->controlsStopped = true;
    co_await engine::WaitForSeconds{1.0f};
    co_await engine::WaitForSeconds{3.0f}; // the map's clouds dissolve over the zone
    if (!beach)
        if (PlayerController* hero = Hero()) hero->controlsStopped = false;
    if (MapWindowController* map = mapController.Get()) map->canCloseWindow = true;
    // Written last, so a sequence that is cut short leaves the zone locked and can be started
    // again.
    ZoneFlag(zone) = 1;
}

void GameController::StartMapTutorial() {
    mapRoutine = StartRoutine(MapTutorial());
}

// Leads the player from the bag to the map in about eight seconds. Each window has closing blocked
// while it is being shown and allowed again afterwards. The map is left open at the end for the
// player to close.
engine::Routine GameController::MapTutorial() {
    if (PlayerController* hero = Hero()) hero->StopPlayerActions(MapTutorialKey);
    co_await engine::WaitForSeconds{1.0f};
    if (PlayerController* hero = Hero()) {
        // The hold ends as the controls switch to the UI action map, so from here input is meant
        // for the windows.
        hero->ResumePlayerActions(MapTutorialKey);
        hero->SwitchCurActionMap("UI");
    }
    if (InventoryWindowController* bag = inventoryWindow.Get()) {
        bag->OpenWindow();
        bag->canCloseWindow = false;
    }
    co_await engine::WaitForSeconds{1.0f};
    if (TweenUtilities* icon = tweenMapIcon.Get()) icon->TweenAll();
    co_await engine::WaitForSeconds{2.0f};
    if (InventoryWindowController* bag = inventoryWindow.Get()) {
        bag->canCloseWindow = true;
        bag->CloseWindowToMap();
    }
    if (MapWindowController* map = mapController.Get()) map->OpenWindow();
    // Undoes whatever scale the icon's tween left behind.
    if (TweenUtilities* icon = tweenMapIcon.Get())
        icon->GetObject().transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    if (MapWindowController* map = mapController.Get()) map->canCloseWindow = false;
    Show(tweenTowerIndicatorMap, false);
    co_await engine::WaitForSeconds{2.0f};
    Show(tweenTowerIndicatorMap, true);
    co_await engine::WaitForSeconds{2.0f};
    if (MapWindowController* map = mapController.Get()) map->canCloseWindow = true;
    // The flag is set a tenth of a second before the hero is asked to show the movement tutorial.
    tutorialMovementActive = true;
    co_await engine::WaitForSeconds{0.1f};
    if (PlayerController* hero = Hero()) hero->ShowMovementTutorial();
}

void GameController::OpenMapForMarkers(int markerIndex) {
    mapRoutine = StartRoutine(MapForMarkers(markerIndex));
}

// Keeps the map open for at least three seconds, in two waits of 1.5. The index affects only the
// log line between them: 1 and 2 pass silently, while any other value is reported and the sequence
// goes on.
engine::Routine GameController::MapForMarkers(int markerIndex) {
    if (PlayerController* hero = Hero()) hero->SwitchCurActionMap("UI");
    if (MapWindowController* map = mapController.Get()) {
        map->canCloseWindow = false;
        map->OpenWindow();
    }
    co_await engine::WaitForSeconds{1.5f};
    if (markerIndex != 1 && markerIndex != 2)
        engine::Log::Info("OpenMapForMarkers: no markers for index " + std::to_string(markerIndex),
                          &GetObject());
    co_await engine::WaitForSeconds{1.5f};
    if (MapWindowController* map = mapController.Get()) map->canCloseWindow = true;
}

void GameController::OpenMapHighlightQuest() {
    mapRoutine = StartRoutine(MapHighlightQuest());
}

engine::Routine GameController::MapHighlightQuest() {
    if (PlayerController* hero = Hero()) hero->StopPlayerActions(HighlightQuestKey);
    if (MapWindowController* map = mapController.Get()) map->OpenWindow();
    engine::Log::Info("map opened", &GetObject());
    co_await engine::WaitForSeconds{0.2f};
    if (MapWindowController* map = mapController.Get()) map->canCloseWindow = false;
    co_await engine::WaitForSeconds{2.0f};
    lastNPCRescuedSaveIndex = 0;
    if (MapWindowController* map = mapController.Get()) {
        // Closing is allowed again before the window is told to close, the same order as for the
        // bag in MapTutorial.
        map->canCloseWindow = true;
        map->CloseWindow();
    }
    if (PlayerController* hero = Hero()) hero->ResumePlayerActions(HighlightQuestKey);
}

void GameController::GoToForestBuildBridge() {
    forestRoutine = StartRoutine(ForestBuildBridge());
}

engine::Routine GameController::ForestBuildBridge() {
    co_await engine::WaitForSeconds{2.0f};
    if (SceneController* scenes = sceneController.Get()) scenes->ChangeScene("000_Forest");
    // Set right after the scene change is requested; the routine does not wait for the new scene
    // before setting it or turning the hero left.
    isBuildingBridgeActive = true;
    if (PlayerController* hero = Hero())
        if (::Movement* mover = hero->Movement()) mover->ExternalChangeDirection(Enums::Direction::Left);
}

void GameController::CheckIfStartQuestActive() {
    engine::Log::Warning("This seems to be old code, the Quest System changed. It did nothing.",
                         &GetObject());
}

// <<< zones and map sequences
