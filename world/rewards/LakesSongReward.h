#pragma once
#include "engine/core/Event.h"
#include "foundation/core/Enums.h"
#include "world/rewards/RewardSpot.h"

// A lake spot that pays once its weather song is played while the hero stands in its area: the
// song holds the hero, the end of that song's weather video pays.
class LakesSongReward final : public RewardSpot {
public:
    static constexpr const char* HeroKey = "LakeSongReward";

    Enums::TypeOgSong typeOfSong = Enums::TypeOgSong::Rain;

    LakesSongReward() : RewardSpot(HeroKey) {}

    void OnPlayerEnter();
    void OnPlayerExit();
    void SongPlayed();
    void WeatherCinematicPlayed(int songKind);

private:
    engine::Routine GiveReward();
    void StopListening();
    void EndEarly(bool) override { StopListening(); }

    engine::Subscription songPlayed;
    engine::Subscription videoEnded;
};
