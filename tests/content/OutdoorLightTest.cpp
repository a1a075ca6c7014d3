/*
 * Paints each listed outdoor scene twice, at hour 12 and at hour 0, and compares the mean
 * brightness of the two pictures. The base fixture has already gone through the splash, and the
 * hub and hero it found there are used again after each scene load, so the test relies on both
 * outliving the change of scene. One painter serves the whole loop.
 */
#include "content/scenes/overworld/ScenesForest.h"
#include "content/scenes/overworld/ScenesStage.h"
#include "content/scenes/overworld/ScenesVillage.h"
#include "content/kit/WorldPieces.h"
#include "engine/sdl/FrameImage.h"
#include "engine/sdl/FramePainter.h"
#include "tests/content/PackRoadTest.h"
#include "world/hours/TimeController.h"
#include "world/travel/TeleportWindowController.h"
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int Width = 320;
constexpr int Height = 180;

// The open-air scenes of the pack: every one of them lies under the sky and its hours.
constexpr const char* OutdoorScenes[] = {
    content::ForestScene, content::VillageScene,       content::StageScene,    content::LakeScene,
    content::BeachScene,  content::DesertScene,        content::MountainScene, content::JungleScene,
    content::SwampScene,  content::TowerExteriorScene,
};

class OutdoorLightTest : public PackRoadTest {
protected:
    // A frame lasts 0.05 s here instead of the base's default of 1/60 s, so the long waits cost
    // fewer steps.
    OutdoorLightTest() : PackRoadTest(1.0f / 20.0f) {}

    // Leaves the clock at the given hour. The result is the plain mean of the three colour
    // channels: a pixel of 30, 60 and 90 adds 60 to the sum.
    double MeanBrightnessAt(engine::sdl::FramePainter& painter, int hour) {
        hub->timeController->SetTime(hour);
        // The hour is set first and frames run before painting, so that whatever follows the clock
        // frame by frame has taken it up.
        world.StepFrames(3);
        engine::sdl::FrameImage frame(Width, Height);
        painter.Paint(frame);
        double sum = 0.0;
        const std::size_t pixels = static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height);
        // Four values per pixel; the fourth is left out of the mean.
        for (std::size_t i = 0; i < pixels; ++i)
            sum += (frame.Pixels()[i * 4] + frame.Pixels()[i * 4 + 1] + frame.Pixels()[i * 4 + 2]) / 3.0;
        return sum / static_cast<double>(pixels);
    }
};

// The clock's night darkens every outdoor frame as it darkens the forest's.
TEST_F(OutdoorLightTest, EveryOutdoorSceneIsDarkerAtMidnightThanAtNoon) {
    engine::sdl::FramePainter painter(world.runtime);
    painter.MatchScreen(Width, Height);
    for (const char* scene : OutdoorScenes) {
        SCOPED_TRACE(scene);
        EnterScene(scene, 1.0f);
        // Where the balloon lands, the camera frames the zone's ground; elsewhere the scene's middle does.
        hero->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
        // Compares the text of the names. A scene without a destination keeps the hero at the
        // origin, and if several name it, the last one wins.
        for (const TeleportWindowController::Destination& landing : TeleportWindowController::Destinations)
            if (std::string(landing.scene) == scene)
                hero->GetTransform().SetPosition({landing.x, landing.y, 0.0f});
        world.StepSeconds(2.0f);
        ASSERT_TRUE(hub->timeController);
        const double noon = MeanBrightnessAt(painter, 12);
        const double midnight = MeanBrightnessAt(painter, 0);
        EXPECT_GT(noon, 20.0) << "the noon frame shows the scene";
        // Relative to the scene's own noon, since scenes differ in colour: a noon of 100 needs a
        // midnight below 70.
        EXPECT_LT(midnight, noon * 0.7) << "noon " << noon << ", midnight " << midnight;
    }
}

} // namespace
