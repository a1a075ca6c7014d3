/*
 * Chooses between two music keys by the game hour and passes the choice to the hub's music
 * controller. At start the fitting key plays at once; after that an hour subscription changes to
 * the other key when its hour strikes. In always-night mode the second key plays and no
 * subscription is made.
 */
#include "foundation/audio/ChangeTrackOnTime.h"
#include "engine/core/Log.h"
#include "foundation/audio/MusicController.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "world/hours/TimeController.h"

void ChangeTrackOnTime::OnStart() {
    HubWorld* hub = HubWorld::Current();
    if (hub) timeController = hub->GetTimeController();
    if (SaveData::current().isAlwaysNightModeEnabled != 0) {
        Play(secondTrackKey, true);
        return;
    }
    TimeController* clock = timeController.Get();
    if (!clock) {
        engine::Log::Warning("ChangeTrackOnTime on " + GetObject().name +
                                 " finds no game clock; it plays nothing",
                             &GetObject());
        return;
    }
    // On the event itself: no call for the hour already struck.
    hourChanged = clock->HourChanged.Subscribe([this](int hour) { ChangeTrack(hour); });
    eventSuscribed = true;
    const int hour = clock->CurrentHours();
    // The first key's span is half-open: with 6 and 20, hour 6 and hour 19 give the first key, and
    // hour 20 gives the second. The test needs firstTrackHour below secondTrackHour; otherwise no
    // hour satisfies it.
    Play(firstTrackHour <= hour && hour < secondTrackHour ? firstTrackKey : secondTrackKey, true);
}

void ChangeTrackOnTime::OnDeactivate() {
    if (!eventSuscribed) return;
    hourChanged.Release();
    eventSuscribed = false;
}

void ChangeTrackOnTime::ChangeTrack(int hour) {
    if (hour == firstTrackHour) {
        engine::Log::Info("called first", &GetObject());
        Play(firstTrackKey, false);
    } else if (hour == secondTrackHour) {
        engine::Log::Info("called second", &GetObject());
        Play(secondTrackKey, false);
    }
}

void ChangeTrackOnTime::Play(const std::string& key, bool instant) const {
    HubWorld* hub = HubWorld::Current();
    MusicController* music = hub ? hub->GetMusicController() : nullptr;
    if (!music) return;
    if (instant)
        music->PlayInstantMusic(key);
    else
        music->PlayMusic(key);
}
