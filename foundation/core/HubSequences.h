#pragma once
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <string>

class GameController;

// The hub's full-screen sequences: videos, chapter badges, zone unlocks and map sequences. Each
// holds the hero under its own key while it runs, and the hold goes with the hub.
class HubSequences {
public:
    explicit HubSequences(GameController& hub) : hub(hub) {}

    void PlayVideo(const std::string& IDVideoToPlay, bool isWeatherVideo, float delay);
    void SkipVideo();
    void SkipVideoWeather();
    void PreviewChapterBadge();
    void PreviewChapter1Badge();
    void PreviewChapter2Badge();
    void PreviewChapter3Badge();
    void PreviewChapter4Badge();
    void PreviewChapter5Badge();
    void PreviewChapterEpilogueBadge();
    void PreviewChapterEpilogueBadgeAfterNextScene();
    void WaitForCH4R();
    // The same, holding the hero under `heldUntilThen` until the wait ends.
    void WaitForCH4R(HeroHold&& heldUntilThen);
    void UnlockBeachZone();
    void UnlockDesertZone();
    void UnlockMountainsZone();
    void UnlockSwampZone();
    void UnlockJungleZone();
    void StartMapTutorial();
    void OpenMapForMarkers(int markerIndex);
    void OpenMapHighlightQuest();
    void GoToForestBuildBridge();
    void CheckIfStartQuestActive();
    bool IsBadgeRunning() const { return badgeRoutine.IsRunning(); }

private:
    engine::Routine PlayVideoSequence(float delay);
    engine::Routine StopVideoSequence();
    engine::Routine WeatherVideoSequence(float delay);
    engine::Routine StopWeatherVideoSequence();
    void FinishVideo(bool weather);
    void StartBadge(int badgeIndex);
    engine::Routine ChapterBadge(int badgeIndex);
    engine::Routine ChapterFourWhenMoving();
    // Zones in the order beach, desert, mountains, swamp, jungle.
    void StartZoneUnlock(int zone);
    engine::Routine ZoneUnlock(int zone);
    engine::Routine MapTutorial();
    engine::Routine MapForMarkers(int markerIndex);
    engine::Routine MapHighlightQuest();
    engine::Routine ForestBuildBridge();

    GameController& hub;
    HeroHold videoHold{"gcontroller_video"};
    HeroHold weatherVideoHold{"gcontroller_videoweather"};
    HeroHold badgeHold{"gcontroller_chapterbadge"};
    HeroHold mapTutorialHold{"gcontroller_maptutorial"};
    HeroHold highlightQuestHold{"gcontroller_openmaphighlightquest"};
    HeroHold chapter4Hold; // handed over with its key
    engine::Subscription skipVideoToken;
    engine::Subscription skipWeatherToken;
    engine::Subscription chapter4MoveToken;
    engine::Subscription epilogueSceneToken;
    engine::RoutineSlot badgeRoutine;
    engine::RoutineSlot mapRoutine;
    engine::RoutineSlot forestRoutine;
    engine::RoutineSlot chapter4Routine;
};
