/*
 * Checks what moves or drives the cameras and the hero's light: shakes, the earthquake song,
 * follow targets and the fade by scene. A shake switches the CameraBrain off while it displaces
 * the main camera, and must end with the camera back in place and the brain on, however it ends.
 * Most checks depend on stepped time, so the step lengths are chosen to land just before or after
 * a change.
 */
#include "activities/music/WindowMusicController.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "foundation/core/GameController.h"
#include "player/PlayerController.h"
#include "player/camera/CameraController.h"
#include "player/camera/CameraShake.h"
#include "player/camera/CameraShakeFromPlayer.h"
#include "player/camera/FollowPlayerCamera.h"
#include "player/camera/GivePlayerReferenceToCamera.h"
#include "player/camera/ZadLighting.h"
#include "tests/support/TestWorld.h"
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr engine::Vector3 Rest{2.0f, 3.0f, -10.0f};

class CamerasTest : public ::testing::Test {
protected:
    TestWorld world{0.02f};
    // The initialiser calls a member function that uses world, and brain is then looked up on the
    // result, so these three members must stay in this order.
    engine::Object& mainCamera = MakeMainCamera();
    engine::CameraBrain& brain = *mainCamera.GetComponent<engine::CameraBrain>();

    engine::Object& MakeMainCamera() {
        engine::Object& object = world.CreateObject("Main Camera");
        object.tag = "MainCamera";
        object.transform.SetLocalPosition(Rest);
        object.AddComponent<engine::Camera>();
        object.AddComponent<engine::CameraBrain>();
        return object;
    }
    // Takes the larger of the x and y offsets, not the straight-line distance, so the intensity is
    // checked as a limit per axis.
    static float Offset(const engine::Object& camera) {
        const engine::Vector3 p = camera.transform.LocalPosition();
        return std::fmax(std::fabs(p.x - Rest.x), std::fabs(p.y - Rest.y));
    }
    void ExpectAtRestAndDriven() {
        const engine::Vector3 p = mainCamera.transform.LocalPosition();
        EXPECT_FLOAT_EQ(p.x, Rest.x);
        EXPECT_FLOAT_EQ(p.y, Rest.y);
        EXPECT_FLOAT_EQ(p.z, Rest.z);
        EXPECT_TRUE(brain.Enabled());
    }
};

TEST_F(CamerasTest, AShakeMovesTheCameraWithinItsIntensityWithTheDriverOff) {
    CameraShake& shake = mainCamera.AddComponent<CameraShake>();
    shake.Shake(0.5f, 0.15f);
    float largest = 0.0f;
    // Twenty frames of 0.02 s make 0.4 s, inside the 0.5 s shake, so the driver must be off on
    // each pass. The ten frames after the loop bring it to 0.6 s, past the end.
    for (int frame = 0; frame < 20; ++frame) {
        EXPECT_FALSE(brain.Enabled());
        EXPECT_FLOAT_EQ(mainCamera.transform.LocalPosition().z, Rest.z);
        largest = std::fmax(largest, Offset(mainCamera));
        world.StepFrames(1);
    }
    EXPECT_GT(largest, 0.0f);
    EXPECT_LE(largest, 0.15f + 1e-5f);
    world.StepFrames(10);
    ExpectAtRestAndDriven();
}

TEST_F(CamerasTest, AShakeOfNoTimeRestoresAtOnce) {
    CameraShake& shake = mainCamera.AddComponent<CameraShake>();
    shake.Shake(0.0f, 0.5f);
    // No frame is stepped first: a shake of zero length has to restore the camera within the call
    // itself.
    ExpectAtRestAndDriven();
}

TEST_F(CamerasTest, ANewShakeReplacesTheOneInFlightAndStillEndsInPlace) {
    CameraShake& shake = mainCamera.AddComponent<CameraShake>();
    shake.Shake(1.0f, 0.3f);
    world.StepFrames(5);
    // At 0.1 s the camera is displaced, so the new shake must keep the original resting place and
    // not adopt the current one. The first shake would have run to 1.0 s; being at rest at 0.5 s
    // shows that it was replaced.
    shake.Shake(0.2f, 0.3f); // started while the camera is off its place
    world.StepSeconds(0.4f);
    ExpectAtRestAndDriven();
    EXPECT_FALSE(shake.shakeRoutine);
}

TEST_F(CamerasTest, DeactivatingAShakingCameraPutsItBackUnderItsDriver) {
    CameraShake& shake = mainCamera.AddComponent<CameraShake>();
    shake.Shake();
    world.StepFrames(5);
    mainCamera.SetActive(false);
    mainCamera.SetActive(true);
    // No frame runs after the switch off and on, so the restoring cannot be left to a later step
    // of the shake.
    ExpectAtRestAndDriven();
}

class EarthquakeTest : public CamerasTest {
protected:
    PlayerController& hero = world.Spawn<PlayerController>();
    CameraShakeFromPlayer& quake = world.Spawn<CameraShakeFromPlayer>();
    WindowMusicController& composer = world.Spawn<WindowMusicController>();

    void SetUp() override { world.StepSeconds(0.6f); } // the song listener is in place
};

TEST_F(EarthquakeTest, ThePlayerShakeFindsTheMainCameraAndItsDriver) {
    quake.Shake();
    EXPECT_EQ(quake.mainCam.Get(), &mainCamera);
    EXPECT_EQ(quake.brain.Get(), &brain);
    EXPECT_FALSE(brain.Enabled());
    world.StepSeconds(1.6f);
    ExpectAtRestAndDriven();
}

TEST_F(EarthquakeTest, TheEarthquakeSongHoldsTheHeroWhileTheGroundShakes) {
    // The song is raised at 0 s. The hero is free at 1.4 s and held at 1.6 s, so shaking starts
    // between them. Its 3 s keep him held at 4.4 s and have run out by 4.7 s.
    composer.RaiseWeatherEvent(Enums::TypeOgSong::Earthquake);
    EXPECT_TRUE(world.log.Contains("Shake Earthquake"));
    world.StepSeconds(1.4f);
    EXPECT_FALSE(hero.IsHeld(CameraShakeFromPlayer::HeroKey));
    EXPECT_TRUE(brain.Enabled());
    world.StepSeconds(0.2f);
    EXPECT_TRUE(hero.IsHeld(CameraShakeFromPlayer::HeroKey));
    EXPECT_FALSE(brain.Enabled());
    world.StepSeconds(2.8f);
    EXPECT_TRUE(hero.IsHeld(CameraShakeFromPlayer::HeroKey)) << "3 s of shaking";
    world.StepSeconds(0.3f);
    EXPECT_FALSE(hero.IsHeld(CameraShakeFromPlayer::HeroKey));
    ExpectAtRestAndDriven();
}

TEST_F(EarthquakeTest, AShakeDestroyedMidQuakeLetsTheHeroAndTheCameraGo) {
    composer.RaiseWeatherEvent(Enums::TypeOgSong::Earthquake);
    // Two seconds is past the delay and within the shaking, so both the key and the driver are
    // taken when the object goes. The frame after Destroy lets the removal take effect.
    world.StepSeconds(2.0f);
    ASSERT_TRUE(hero.IsHeld(CameraShakeFromPlayer::HeroKey));
    engine::Destroy(quake.GetObject());
    world.StepFrames(1);
    EXPECT_FALSE(hero.IsHeld(CameraShakeFromPlayer::HeroKey));
    ExpectAtRestAndDriven();
    composer.RaiseWeatherEvent(Enums::TypeOgSong::Earthquake); // nobody listens any more
    world.StepSeconds(2.0f);
    EXPECT_FALSE(hero.IsHeld(CameraShakeFromPlayer::HeroKey));
}

TEST_F(CamerasTest, TheSmoothedFollowClosesItsShareOfTheGapEachFrame) {
    struct Case {
        float frameSeconds;
        float speed;
        float share; // of the gap closed in one frame
    };
    // The share is frame time times speed, limited to 1. With 0.1 s and speed 2 it is 0.2, so x
    // moves from 0 to 1.2 and y to -0.6. At 1.5 s the limit stops the camera from overshooting.
    const Case cases[] = {{1.0f / 60.0f, 1.0f, 1.0f / 60.0f}, {0.1f, 2.0f, 0.2f}, {1.5f, 1.0f, 1.0f}};
    for (const Case& c : cases) {
        engine::Object& target = world.CreateObject("Target");
        target.transform.SetPosition({6.0f, -3.0f, 0.0f});
        engine::Object& camera = world.CreateObject("FollowCamera");
        camera.transform.SetPosition({0.0f, 0.0f, 0.0f});
        CameraController& follow = camera.AddComponent<CameraController>();
        follow.currentTarget = &target;
        follow.cameraSpeed = c.speed;
        world.Step(c.frameSeconds);
        const engine::Vector3 p = camera.transform.Position();
        EXPECT_NEAR(p.x, 6.0f * c.share, 1e-4f) << c.frameSeconds;
        EXPECT_NEAR(p.y, -3.0f * c.share, 1e-4f) << c.frameSeconds;
        // The target lies at z 0, yet the camera heads for z -10, which keeps it in front of the
        // scene.
        EXPECT_NEAR(p.z, -10.0f * c.share, 1e-4f) << c.frameSeconds;
        engine::Destroy(camera);
        engine::Destroy(target);
        world.StepFrames(1);
    }
}

TEST_F(CamerasTest, TheRoomCamerasFollowTheHerosCentre) {
    PlayerController& hero = world.Spawn<PlayerController>();
    engine::Object& centre = hero.GetObject().CreateChild("Center");
    hero.center = &centre.transform;

    engine::Object& room = world.CreateObject("RoomCamera");
    // The room stays inactive until both components are on it and the hero has his centre, so
    // enabling it finds everything it has to connect.
    room.SetActive(false);
    engine::VirtualCamera& roomCamera = room.AddComponent<engine::VirtualCamera>();
    FollowPlayerCamera& follow = room.AddComponent<FollowPlayerCamera>();
    room.SetActive(true);
    EXPECT_EQ(follow.roomCamera.Get(), &roomCamera);
    EXPECT_EQ(roomCamera.follow.Get(), &centre);

    engine::VirtualCamera& other = world.Spawn<engine::VirtualCamera>();
    GivePlayerReferenceToCamera& give = world.Spawn<GivePlayerReferenceToCamera>();
    give.cam = &other;
    // cam is assigned only after the spawn, so the reference is handed over during a frame and not
    // at creation.
    world.StepFrames(1);
    EXPECT_EQ(other.follow.Get(), &centre);
}

class HeroLightTest : public ::testing::Test {
protected:
    TestWorld world{0.02f};
    GameController& hub = world.Spawn<GameController>();
    engine::Light2D& light = world.Spawn<engine::Light2D>();
    ZadLighting& lighting = world.Spawn<ZadLighting>();

    void SetUp() override {
        lighting.pointLightZad = &light;
        light.intensity = 1.0f;
        world.StepSeconds(0.6f); // the light now follows scene loads
    }
    void MakeActive(const std::string& sceneName) {
        world.runtime.Scenes().RegisterScene(sceneName, [](engine::Scene&) {});
        // Additive loading keeps the earlier scenes, so the cases can share one world. A frame is
        // stepped before the lookup, and the scene must then be made active explicitly.
        world.runtime.Scenes().LoadScene(sceneName, engine::LoadSceneMode::Additive);
        world.StepFrames(1);
        if (engine::Scene* scene = world.runtime.Scenes().GetSceneByName(sceneName))
            world.runtime.Scenes().SetActiveScene(*scene);
    }
};

TEST_F(HeroLightTest, TheLightFadesInInsideTheCavesAndTheTowerOnly) {
    struct Case {
        const char* scene;
        bool lit;
    };
    // Lit and unlit scenes alternate on purpose. The village must switch off the light that the
    // caves turned on, and the tower must start its fade from dark again. The last case shows that
    // "Tower" in a name is not enough.
    for (const Case& c : {Case{"001_MountainCaves", true}, Case{"001_Village", false},
                          Case{"000_Tower_Hub", true}, Case{"000_TowerExterior", false}}) {
        MakeActive(c.scene);
        lighting.ChangeMat();
        // Just over one second ends the wait before the fade, so a lit scene's light is on but
        // still under 0.02. The 90 frames below add 1.8 s, enough for lerpAmount to reach 1.
        world.StepSeconds(1.01f);
        EXPECT_EQ(light.Enabled(), c.lit) << c.scene;
        if (!c.lit) {
            EXPECT_FLOAT_EQ(light.intensity, 0.0f) << c.scene;
            continue;
        }
        EXPECT_LT(light.intensity, 0.02f) << c.scene << ": the fade starts from dark";
        world.StepFrames(90);
        EXPECT_NEAR(light.intensity, 0.498f, 1e-3f) << c.scene << ": the fade ends there";
        EXPECT_GE(lighting.lerpAmount, 1.0f);
    }
}

} // namespace
