/*
 * Checks the weather that the composer's songs and the clock bring about: fog, rain, wind, snow
 * and heat waves. The song events are static members of WindowMusicController, and the controllers
 * begin listening about half a second after they start, so cases settle first unless that delay is
 * what they test. Fog, rain and wind react to events, while snow and heat follow the hour of the
 * rig's clock. Results are read from materials, particle systems and the render system's screen
 * effects, usually partway through a fade or just past its end.
 */
#include "activities/music/WindowMusicController.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/save/SaveData.h"
#include "tests/support/HourRig.h"
#include "tests/support/TestWorld.h"
#include "world/weather/FogController.h"
#include "world/weather/HeatWaveEffect.h"
#include "world/weather/HeatWavesTimeDay.h"
#include "world/weather/RainController.h"
#include "world/weather/RandomSnowOffset.h"
#include "world/weather/WindController.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr float Frame = 1.0f / 20.0f;

// The hub with its clock and a composer window, so weather listeners find something to hear.
struct WeatherRig {
    TestWorld world{Frame};
    HourRig hours;
    WindowMusicController* composer = nullptr;

    // The initialiser puts a new save in place before HourRig is built and then passes on world,
    // which therefore has to be declared first.
    explicit WeatherRig(int startHour = 12, float minutesPerSecond = 0.0f)
        : hours((SaveData::current(std::make_shared<SaveData>()), world), startHour, minutesPerSecond) {
        Render(); // the screen the weather shows on
        composer = &world.Spawn<WindowMusicController>();
        hours.hub->MusicWindow = composer;
    }
    ~WeatherRig() {
        WindowMusicController::RaiseWeatherStopEvents(); // the events are static: leave none pending
    }

    engine::RenderSystem& Render() { return world.runtime.GetSystem<engine::RenderSystem>(); }
    // Past the listeners' start-up delay.
    void Settle() { world.StepSeconds(0.6f); }
};

float FogAlpha(const engine::Material& material) {
    return material.GetColor("_FogColor").a;
}

struct FogRig : WeatherRig {
    std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>();
    FogController* fog = nullptr;
    explicit FogRig(bool alwaysNight = false) {
        // Decided before the controller exists, because the fog picks its starting colour from
        // this flag.
        hours.hub->isAlwaysNightMode = alwaysNight;
        fog = &world.Spawn<FogController>();
        // The test keeps its own reference, so the material can still be read after the controller
        // is destroyed.
        fog->material = material;
        world.StepFrames(1);
    }
};

TEST(FogControllerTest, FogSongFadesInAndTheStopFadesOut) {
    FogRig rig;
    EXPECT_FLOAT_EQ(FogAlpha(*rig.material), 0.0f);
    rig.Settle();
    WindowMusicController::FogEvent.Invoke();
    EXPECT_TRUE(rig.fog->isActive);
    rig.world.StepSeconds(1.0f);
    // The fade-in aims at 0.8 and takes 2 s, so after 1 s it stands near 0.4.
    EXPECT_NEAR(FogAlpha(*rig.material), 0.4f, 0.05f);
    rig.world.StepSeconds(1.5f);
    EXPECT_NEAR(FogAlpha(*rig.material), 0.8f, 0.05f);
    const engine::Color color = rig.material->GetColor("_FogColor");
    EXPECT_NEAR(color.r, 0.53f, 1e-5f);
    // Shown in the window as a tint over the picture.
    EXPECT_NEAR(rig.Render().screenEffects.tint.a, FogAlpha(*rig.material), 1e-5f);

    WindowMusicController::FogEventStop.Invoke();
    EXPECT_FALSE(rig.fog->isActive);
    rig.world.StepFrames(2);
    // Shortly after the stop the alpha is above the 0.8 that the song reached: the fade-out begins
    // at 1 and not at the current value.
    EXPECT_GT(FogAlpha(*rig.material), 0.8f); // the fade-out starts from full opacity
    rig.world.StepSeconds(2.5f);
    EXPECT_NEAR(FogAlpha(*rig.material), 0.0f, 0.05f);
}

TEST(FogControllerTest, TheComposersStopAfterAnySongClearsTheFog) {
    FogRig rig;
    rig.Settle();
    rig.composer->RaiseWeatherEvent(Enums::TypeOgSong::Fog);
    // The composer sends the stop itself after timeToStop; two more frames make sure it has gone
    // out.
    rig.world.StepSeconds(rig.composer->timeToStop + 0.1f);
    EXPECT_FALSE(rig.fog->isActive);
    rig.world.StepSeconds(2.5f);
    EXPECT_NEAR(FogAlpha(*rig.material), 0.0f, 0.05f);
}

TEST(FogControllerTest, EventsBeforeTheStartUpDelayAndStopsWithoutFogChangeNothing) {
    FogRig rig;
    // One frame after start-up the controller has not subscribed, and the event is lost, not kept
    // for later.
    WindowMusicController::FogEvent.Invoke(); // not yet listening
    rig.world.StepSeconds(1.0f);
    EXPECT_FALSE(rig.fog->isActive);
    EXPECT_FLOAT_EQ(FogAlpha(*rig.material), 0.0f);
    // A fade-out begins at full opacity, so running one here would make fog appear that had never
    // been there. The stop has to be dropped while no fog is active.
    WindowMusicController::FogEventStop.Invoke(); // after a rain song, say
    rig.world.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(FogAlpha(*rig.material), 0.0f);
}

TEST(FogControllerTest, AlwaysNightStartsPurpleAndItsEndTurnsGreyAtOnce) {
    FogRig rig{true};
    const engine::Color night = rig.material->GetColor("_FogColor");
    EXPECT_NEAR(night.r, 0.247f, 1e-5f);
    EXPECT_NEAR(night.b, 0.45f, 1e-5f);
    EXPECT_NEAR(night.a, 0.64f, 1e-5f);
    // The controller has to be past its start-up delay before the event below is raised.
    rig.Settle();
    // No frame is stepped before the checks, so this is a switch and not a fade: the colour turns
    // grey and the alpha drops from 0.64 to 0 together.
    rig.hours.hub->OnDisableAlwaysNightMode.Invoke();
    const engine::Color grey = rig.material->GetColor("_FogColor");
    EXPECT_NEAR(grey.r, 0.53f, 1e-5f);
    EXPECT_FLOAT_EQ(grey.a, 0.0f);
}

TEST(FogControllerTest, CutsceneNightFogFadesInPurpleFromClear) {
    FogRig rig;
    // Needs no song and no Settle, since it is called directly and not through an event.
    rig.fog->ActivateAlwaysNightEnabledFog();
    EXPECT_LT(FogAlpha(*rig.material), 0.1f); // the alpha of 1 is never shown
    rig.world.StepSeconds(2.5f);
    const engine::Color color = rig.material->GetColor("_FogColor");
    EXPECT_NEAR(color.g, 0.117f, 1e-5f);
    // The fade ends at 0.8, the same strength as fog from a song, and just the colour differs.
    EXPECT_NEAR(color.a, 0.8f, 0.05f);
}

TEST(FogControllerTest, TheSharedMaterialIsLeftClearForTheNextScene) {
    FogRig rig;
    rig.Settle();
    WindowMusicController::FogEvent.Invoke();
    // Destroyed halfway through the fade-in, when the material holds an alpha of about 0.4 that
    // would otherwise stay in it.
    rig.world.StepSeconds(1.0f);
    rig.world.runtime.Destroy(rig.fog->GetObject());
    rig.world.StepFrames(1);
    const engine::Color color = rig.material->GetColor("_FogColor");
    EXPECT_NEAR(color.r, 0.53f, 1e-5f);
    EXPECT_FLOAT_EQ(color.a, 0.0f);
    // The event is static and outlives the controller, so a listener left on it would be called
    // for an object that is gone.
    EXPECT_EQ(WindowMusicController::FogEvent.ListenerCount(), 0);
}

struct RainRig : WeatherRig {
    engine::ParticleSystem* rain = nullptr;
    engine::ParticleSystem* ripples = nullptr;
    RainController* controller = nullptr;
    RainRig() {
        engine::Object& rainObject = world.CreateObject("Rain");
        rain = &rainObject.AddComponent<engine::ParticleSystem>();
        engine::Object& ripplesObject = world.CreateObject("Ripples");
        // Parenting the ripples is what makes them start and stop with the rain.
        ripplesObject.transform.SetParent(&rainObject.transform);
        ripples = &ripplesObject.AddComponent<engine::ParticleSystem>();
        controller = &world.Spawn<RainController>();
        controller->rain = rain;
        controller->ripples = ripples;
        world.StepFrames(1);
    }
};

TEST(RainControllerTest, RainSongStartsRainAndSoundAndTheStopEndsThem) {
    RainRig rig;
    rig.Settle();
    WindowMusicController::RainEvent.Invoke();
    EXPECT_TRUE(rig.controller->rainActive);
    EXPECT_TRUE(rig.rain->IsEmitting());
    EXPECT_TRUE(rig.ripples->IsEmitting()); // placed under the main rain, so it follows
    // Counts how often the sound was started, which is how the next case tells a second start from
    // one that keeps playing.
    EXPECT_EQ(rig.hours.Played(RainController::RainSound), 1);
    WindowMusicController::RainEventStop.Invoke();
    EXPECT_FALSE(rig.controller->rainActive);
    EXPECT_FALSE(rig.rain->IsEmitting());
    EXPECT_FALSE(rig.ripples->IsEmitting());
}

TEST(RainControllerTest, ASecondRainSongStartsASecondSoundAndAStopWithoutRainIsHarmless) {
    RainRig rig;
    rig.Settle();
    // Nothing is raining yet; the stop must not set the particle system going.
    WindowMusicController::RainEventStop.Invoke();
    EXPECT_FALSE(rig.rain->IsPlaying());
    WindowMusicController::RainEvent.Invoke();
    WindowMusicController::RainEvent.Invoke();
    // There is no check for rain that is already falling: each song event starts the sound again.
    EXPECT_EQ(rig.hours.Played(RainController::RainSound), 2);
    EXPECT_TRUE(rig.rain->IsEmitting());
}

TEST(RainControllerTest, EventsInTheFirstHalfSecondAreNotHeard) {
    RainRig rig;
    // The rig has stepped one frame, 0.05 s, so the controller is not listening yet.
    WindowMusicController::RainEvent.Invoke();
    EXPECT_FALSE(rig.rain->IsPlaying());
}

TEST(WindControllerTest, WindSongPlaysEveryStreakAndAnyStopEndsThem) {
    WeatherRig rig;
    WindController& wind = rig.world.Spawn<WindController>();
    engine::ParticleSystem& leaves = rig.world.Spawn<engine::ParticleSystem>();
    engine::ParticleSystem& streaks = rig.world.Spawn<engine::ParticleSystem>();
    // Two systems, so that a controller driving just the first entry of the list would fail.
    wind.windParticles = {&leaves, &streaks};
    rig.world.StepFrames(1);
    rig.Settle();
    // Sent through the composer and not as a bare event, which also covers its choice of event by
    // song type and its delayed stop.
    rig.composer->RaiseWeatherEvent(Enums::TypeOgSong::Windy);
    EXPECT_TRUE(leaves.IsEmitting());
    EXPECT_TRUE(streaks.IsEmitting());
    rig.world.StepSeconds(rig.composer->timeToStop + 0.1f);
    EXPECT_FALSE(leaves.IsEmitting());
    EXPECT_FALSE(streaks.IsEmitting());
}

TEST(RandomSnowOffsetTest, SnowFollowsTheHourWithItsGaps) {
    struct Row {
        int h, m;
        float snow;
    };
    // From 18:00 the amount is t / 24 - 0.55: 0.75 - 0.55 = 0.2 at 18:00, rising to nearly 0.45 at
    // midnight. From 0:00 to 7:59 it is 0.45 - t / 7, which meets the evening value at midnight,
    // crosses zero at 3:09 (3.15 / 7 = 0.45) and goes on below it, so callers get negative
    // amounts. From 8:00 to 17:59 it is exactly 0.
    const Row rows[] = {
        {17, 59, 0.0f},
        {18, 0, 0.2f},
        {23, 59, 23.98333f / 24.0f - 0.55f},
        {0, 0, 0.45f},
        {3, 9, 3.15f / -7.0f + 0.45f},
        {7, 0, -0.55f},
        {7, 59, 7.98333f / -7.0f + 0.45f},
        {8, 0, 0.0f},
        {12, 30, 0.0f},
    };
    for (const Row& row : rows)
        EXPECT_NEAR(RandomSnowOffset::SnowAt(row.h, row.m), row.snow, 1e-4f) << row.h << ":" << row.m;
}

TEST(RandomSnowOffsetTest, EachSpriteWritesItsOwnCopyWithItsOwnNoise) {
    WeatherRig rig{19};
    auto shared = std::make_shared<engine::Material>();
    engine::SpriteRenderer& left = rig.world.Spawn<engine::SpriteRenderer>();
    engine::SpriteRenderer& right = rig.world.Spawn<engine::SpriteRenderer>();
    // Both sprites start from one material, so writing to it directly would give them the same
    // noise.
    left.SetSharedMaterial(shared);
    right.SetSharedMaterial(shared);
    left.GetObject().AddComponent<RandomSnowOffset>();
    right.GetObject().AddComponent<RandomSnowOffset>();
    rig.world.StepFrames(2);
    const engine::Vector4 a = left.GetMaterial()->GetVector("_NoiseOffset");
    const engine::Vector4 b = right.GetMaterial()->GetVector("_NoiseOffset");
    EXPECT_NE(a.x, b.x);
    // The noise is random, so just its range of 0 to 20 can be checked, here by one limit on each
    // axis.
    EXPECT_GE(a.x, 0.0f);
    EXPECT_LE(a.y, 20.0f);
    // 19 / 24 - 0.55 is about 0.24.
    EXPECT_NEAR(left.GetMaterial()->GetFloat("_SnowAmount"), 19.0f / 24.0f - 0.55f, 1e-4f);
    // The values went into the sprites' own copies, and the material they share never received the
    // property.
    EXPECT_FALSE(shared->HasProperty("_SnowAmount"));
}

TEST(RandomSnowOffsetTest, WithoutARendererNothingIsWritten) {
    WeatherRig rig{20}; // snow shows at 20:00, so a write would be seen
    auto shared = std::make_shared<engine::Material>();
    engine::SpriteRenderer& elsewhere = rig.world.Spawn<engine::SpriteRenderer>();
    elsewhere.SetSharedMaterial(shared);
    // Spawned on an object of its own without a renderer, while another object in the world has
    // one that it must not pick up.
    RandomSnowOffset& snow = rig.world.Spawn<RandomSnowOffset>();
    rig.world.StepFrames(2);
    EXPECT_FALSE(snow.rend) << "no renderer on its object, none taken from another";
    // A renderer that comes after the start is not the one it looked for.
    engine::SpriteRenderer& late = snow.GetObject().AddComponent<engine::SpriteRenderer>();
    late.SetSharedMaterial(shared);
    rig.world.StepFrames(2);
    EXPECT_FALSE(late.HasOwnMaterial()) << "a write would have made the sprite its own copy";
    EXPECT_FALSE(elsewhere.HasOwnMaterial());
    EXPECT_FALSE(shared->HasProperty("_NoiseOffset"));
    EXPECT_FALSE(shared->HasProperty("_SnowAmount"));
    // A missing renderer is an accepted setup and is not reported as an error.
    EXPECT_EQ(rig.world.log.Count(engine::LogLevel::Error), 0);
}

struct HeatRig : WeatherRig {
    std::shared_ptr<engine::Material> small = std::make_shared<engine::Material>();
    std::shared_ptr<engine::Material> big = std::make_shared<engine::Material>();
    std::shared_ptr<engine::Material> tiles = std::make_shared<engine::Material>();
    HeatWavesTimeDay* heat = nullptr;
    explicit HeatRig(int hour) : WeatherRig(hour) {
        heat = &world.Spawn<HeatWavesTimeDay>();
        heat->materialSmallObj = small;
        heat->materialBigObj = big;
        heat->materialTiles = tiles;
        // Three different strengths, so a value written to the wrong material shows up in the
        // checks.
        heat->strenghtSmall = 1.0f;
        heat->strenghtBig = 2.0f;
        heat->strenghtTiles = 4.0f;
    }
    // Reads x alone; that y carries the same value is checked in the noon case.
    static float Strength(const engine::Material& m) { return m.GetVector("_Strenght").x; }
};

TEST(HeatWavesTimeDayTest, NoonStartsAtZeroAndFadesInOverTwentySeconds) {
    HeatRig rig{12};
    // At noon the effect is switched on in the first frame, with the strength still to be faded
    // in.
    rig.world.StepFrames(1);
    EXPECT_EQ(rig.tiles->GetInt("_canDistort"), 1);
    EXPECT_TRUE(rig.heat->isDayTime);
    // Half of the twenty-second fade: 2 of 4 on the tiles, 1 of 2 on the big objects, and half of
    // the full screen wobble.
    rig.world.StepSeconds(10.0f);
    EXPECT_NEAR(HeatRig::Strength(*rig.tiles), 2.0f, 0.1f);
    EXPECT_NEAR(HeatRig::Strength(*rig.big), 1.0f, 0.1f);
    EXPECT_NEAR(rig.Render().screenEffects.wobble, HeatWavesTimeDay::FullWobble / 2, 0.001f);
    rig.world.StepSeconds(11.0f);
    EXPECT_NEAR(HeatRig::Strength(*rig.small), 1.0f, 0.06f);
    EXPECT_NEAR(rig.tiles->GetVector("_Strenght").y, HeatRig::Strength(*rig.tiles), 1e-6f);
    rig.world.runtime.Destroy(rig.heat->GetObject());
    rig.world.StepFrames(1);
    // The wobble belongs to the whole screen and has to be cleared when the controller goes.
    EXPECT_FLOAT_EQ(rig.Render().screenEffects.wobble, 0.0f);
    EXPECT_EQ(rig.tiles->GetInt("_canDistort"), 1); // the shared materials keep what was written
}

TEST(HeatWavesTimeDayTest, StartHoursOutsideTheOpenWindow) {
    struct Row {
        int hour;
        bool written;
        // -1 means that the switch is not compared for this row.
        int canDistortAfterFades;
        float strengthAfterFades;
    };
    // 16:30 and 8:00: on with strength 0, no fade (the window is 10:00 to 15:59); 22:00: a fade-out
    // from full that ends switched off; 6:00 and 20:00: nothing at start, then a fade-out (isDayTime).
    const Row rows[] = {{16, true, 1, 0.0f}, {8, true, 1, 0.0f}, {22, true, 0, 0.0f}, {6, false, -1, 0.0f}};
    for (const Row& row : rows) {
        HeatRig rig{row.hour};
        rig.world.StepFrames(1);
        EXPECT_EQ(rig.tiles->HasProperty("_canDistort"), row.written) << row.hour;
        // Longer than the default fade of 20 s, so a fade begun at the start has finished.
        rig.world.StepSeconds(21.0f);
        if (row.canDistortAfterFades >= 0) {
            EXPECT_EQ(rig.tiles->GetInt("_canDistort"), row.canDistortAfterFades) << row.hour;
        }
        EXPECT_NEAR(HeatRig::Strength(*rig.tiles), row.strengthAfterFades, 0.25f) << row.hour;
    }
}

TEST(HeatWavesTimeDayTest, EveningFadesOutAfterTheStopHour) {
    HeatRig rig{15};
    // Shortened before the first frame, so that each 2 s step below covers a complete fade.
    rig.heat->fadeHeatWavesDuration = 1.0f;
    rig.world.StepSeconds(2.0f);
    EXPECT_NEAR(HeatRig::Strength(*rig.tiles), 4.0f, 0.3f);
    rig.hours.clock->SetTime(16); // 16:xx stays on
    rig.world.StepSeconds(2.0f);
    EXPECT_TRUE(rig.heat->isDayTime);
    // The fade-out begins at 17, not on reaching 16, and it switches the distortion off once the
    // strength is gone.
    rig.hours.clock->SetTime(17);
    rig.world.StepSeconds(2.0f);
    EXPECT_FALSE(rig.heat->isDayTime);
    EXPECT_EQ(rig.tiles->GetInt("_canDistort"), 0);
    EXPECT_FLOAT_EQ(rig.Render().screenEffects.wobble, 0.0f);
}

TEST(HeatWaveEffectTest, QueuesItsPassOnlyWhileEnabled) {
    TestWorld world{Frame};
    HeatWaveEffect effect;
    effect.Create(world.runtime.GetSystem<engine::RenderSystem>());
    ASSERT_TRUE(effect.myRenderPass);
    EXPECT_EQ(effect.myRenderPass->profilerTag, "Heat Waves custom pass");
    engine::Camera& camera = world.Spawn<engine::Camera>();
    // The settings have not been touched, so this also shows that the effect is enabled by
    // default.
    effect.AddRenderPasses(camera);
    // Taking the passes also empties the camera's queue, so the second take below sees just what
    // was added after disabling.
    std::vector<engine::FullScreenPass> queued = camera.TakeQueuedPasses();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].renderPassEvent, engine::RenderPassEvent::AfterRendering);
    effect.settings.IsEnabled = false;
    effect.AddRenderPasses(camera);
    EXPECT_TRUE(camera.TakeQueuedPasses().empty());
}

} // namespace
