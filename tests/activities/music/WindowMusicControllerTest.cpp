/*
 * Plays songs through RaiseWeatherEvent and checks which weather events listeners hear, in what
 * order and when. The fixture records one name per event heard, so a test can compare the whole
 * sequence at once. The events belong to the class, not to one controller, so a test subscribes
 * first, raises the song next and then steps the world to let the delayed stops arrive.
 */
#include "activities/music/WindowMusicController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class WindowMusicControllerTest : public ::testing::Test {
protected:
    TestWorld world{0.1f};
    WindowMusicController& composer = world.Spawn<WindowMusicController>();
    std::vector<std::string> heard;
    // Declared last, so it is destroyed first: the callbacks write to heard through this, and
    // dropping a subscription is what silences them.
    std::vector<engine::Subscription> subscriptions;

    void Listen(engine::Event<>& event, const std::string& name) {
        subscriptions.push_back(event.Subscribe([this, name] { heard.push_back(name); }));
    }
    void ListenToAll() {
        Listen(WindowMusicController::RainEvent, "rain");
        Listen(WindowMusicController::HeatEvent, "heat");
        Listen(WindowMusicController::WindyEvent, "wind");
        Listen(WindowMusicController::FogEvent, "fog");
        Listen(WindowMusicController::EarthquakeEvent, "earthquake");
        Listen(WindowMusicController::RainEventStop, "rain-stop");
        Listen(WindowMusicController::HeatEventStop, "heat-stop");
        Listen(WindowMusicController::WindyEventStop, "wind-stop");
        Listen(WindowMusicController::FogEventStop, "fog-stop");
    }
};

} // namespace

TEST_F(WindowMusicControllerTest, EachSongRaisesOnlyItsOwnEvent) {
    ListenToAll();
    const std::vector<std::pair<Enums::TypeOgSong, std::string>> cases = {
        {Enums::TypeOgSong::Rain, "rain"},
        {Enums::TypeOgSong::Heat, "heat"},
        {Enums::TypeOgSong::Windy, "wind"},
        {Enums::TypeOgSong::Fog, "fog"},
        {Enums::TypeOgSong::Earthquake, "earthquake"},
    };
    for (const auto& [song, name] : cases) {
        heard.clear();
        composer.RaiseWeatherEvent(song);
        EXPECT_EQ(heard, std::vector<std::string>{name});
    }
}

TEST_F(WindowMusicControllerTest, AllFourStopsFollowAfterTimeToStopWhicheverTheSong) {
    composer.timeToStop = 2.0f;
    ListenToAll();
    composer.RaiseWeatherEvent(Enums::TypeOgSong::Earthquake);
    heard.clear();
    world.StepSeconds(1.9f);
    EXPECT_TRUE(heard.empty());
    // With timeToStop at 2.0, the first step ends at 1.9 s and this one at 2.1 s, so the stops
    // must fall between the two checks.
    world.StepSeconds(0.2f);
    EXPECT_EQ(heard, (std::vector<std::string>{"rain-stop", "heat-stop", "wind-stop", "fog-stop"}));
}

TEST_F(WindowMusicControllerTest, ReleasedListenersHearNothing) {
    ListenToAll();
    subscriptions.clear();
    composer.RaiseWeatherEvent(Enums::TypeOgSong::Fog);
    world.StepSeconds(6.0f);
    EXPECT_TRUE(heard.empty());
}
