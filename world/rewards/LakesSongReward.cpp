/*
 * Listens to two events while the hero is in the area: the song's own event freezes the scene, and
 * the end of the matching weather video starts the payment. Leaving the area or deactivating the
 * spot drops both subscriptions, while a payment already running goes on without them when the
 * hero merely leaves.
 */
#include "world/rewards/LakesSongReward.h"
#include "activities/music/WindowMusicController.h"
#include "foundation/faces/HubStory.h"
#include "world/rewards/RewardSpotRecords.h"

void LakesSongReward::OnPlayerEnter() {
    if (engine::Event<>* played = WindowMusicController::WeatherEventOf(typeOfSong))
        songPlayed = played->Subscribe([this] { SongPlayed(); });
    if (HubStory* hub = HubStory::Current())
        videoEnded = hub->GetEventAfterVideoWeatherPlays().Subscribe(
            [this](int kind) { WeatherCinematicPlayed(kind); });
}

void LakesSongReward::OnPlayerExit() {
    StopListening();
}

void LakesSongReward::StopListening() {
    songPlayed.Release();
    videoEnded.Release();
}

void LakesSongReward::SongPlayed() {
    // This hold outlives the method: GiveReward ends it, or RewardSpot's deactivation does.
    scene.HoldHero();
    scene.HideMenus();
}

void LakesSongReward::WeatherCinematicPlayed(int songKind) {
    // The event reports the end of other weather videos too, so a Rain spot passes over any other
    // kind.
    if (songKind == static_cast<int>(typeOfSong)) StartPayment(GiveReward());
}

engine::Routine LakesSongReward::GiveReward() {
    co_await engine::WaitForSeconds{5.0f};
    scene.Cover();
    co_await engine::WaitForSeconds{3.0f};
    // The swap comes 5 + 3 = 8 seconds after the video, behind the cover.
    SwitchObjects();
    ShowItem(true);
    // Paid but not collected: until the pickup is recorded, a later start shows the item again.
    RewardSpotRecords::MarkPaid(id, false);
    scene.Uncover();
    co_await engine::WaitForSeconds{1.0f};
    Celebrate();
    co_await engine::WaitForSeconds{1.5f};
    scene.ReleaseHero();
    // The song hid the menus; left hidden they would stay so until some other scene showed them.
    scene.ShowMenus();
}
