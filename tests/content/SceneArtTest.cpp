/*
 * Enters the gameplay scenes with the hub and hero in place and checks which pictures their
 * objects show as the game's state changes. The tests change that state through the components
 * themselves, step the world so the looks can follow, and then read sprite names through Shown or
 * measure bounds and draw order. Hours are not waited for: PassHour sets the clock and runs it
 * quickly over the next boundary.
 */
#include "content/ContentPack.h"
#include "content/scenes/boot/ScenesBoot.h"
#include "content/scenes/overworld/ScenesForest.h"
#include "content/scenes/overworld/ScenesStage.h"
#include "content/scenes/overworld/ScenesVillage.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "player/gathering/GatheringZoneController.h"
#include "tests/content/PackRoadTest.h"
#include "tests/support/TestWorld.h"
#include "world/hours/TimeController.h"
#include "world/props/BerryBush.h"
#include "world/savepoints/SavePoint.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const GameplayScenes[] = {content::ForestScene, content::VillageScene, content::ZadHouseScene,
                                      content::StageScene};

// A null object, a missing renderer and an empty sprite all give "none", so a comparison fails
// with readable text instead of a crash.
std::string Shown(const engine::Object* object) {
    const engine::SpriteRenderer* r = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
    return r && r->sprite ? r->sprite->name : std::string("none");
}

// Lets a test accept whichever frame of an animation is showing, such as any name that begins with
// "Bell.Swing.".
bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

// What the scenes show, entered with the persistent hub and hero as on the road.
class SceneArtTest : public PackRoadTest {
protected:
    SceneArtTest() : PackRoadTest(1.0f / 20.0f) {}
    void SetUp() override {
        // Returns at once if the base setup failed fatally, before hub is used on the next line.
        ASSERT_NO_FATAL_FAILURE(PackRoadTest::SetUp());
        hub->currentSaveFileIndex = 1;
    }
    void Enter(const char* scene) { EnterScene(scene, 0.7f); }
    // A missing name fails the test, and the hero's object is returned so that the reference stays
    // valid.
    engine::Object& Named(const char* name) {
        engine::Object* object = world.runtime.Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? *object : hero->GetObject();
    }
    // Runs the clock through the next hour boundary after `hour`.
    void PassHour(int hour) {
        hub->timeController->SetTime(hour);
        world.StepFrames(2);
        // At 60 game minutes a second, 1.2 seconds cover about 72 minutes: from 8:00 the clock
        // passes 9:00 and stops near 9:12. The slow rate is then put back, so later waits move the
        // clock by only a few minutes.
        hub->timeController->minutesPerSecond = 60.0f;
        world.StepSeconds(1.2f);
        hub->timeController->minutesPerSecond = 1.0f;
    }
    const engine::SpriteRenderer& HeroLook() const {
        // The hero's picture is on his "Visual" child, while his position is read from the parent
        // object.
        return *hero->GetObject()
                    .transform.Find("Visual")
                    ->GetObject()
                    .GetComponent<engine::SpriteRenderer>();
    }
};

TEST_F(SceneArtTest, EverythingDrawnInTheScenesHasItsPicture) {
    for (const char* scene : GameplayScenes) {
        Enter(scene);
        int drawn = 0;
        for (const engine::SpriteRenderer* r : world.runtime.FindObjectsOfType<engine::SpriteRenderer>()) {
            if (!r->IsVisible()) continue;
            ++drawn;
            ASSERT_TRUE(r->sprite) << scene << ": " << r->GetObject().name << " shows nothing";
            ASSERT_TRUE(r->sprite->texture) << scene << ": " << r->GetObject().name << " shows a flat colour";
            EXPECT_GT(r->sprite->texture->Width(), 0) << r->GetObject().name;
        }
        // Guards against a scene that passes only because almost nothing in it was visible to
        // check.
        EXPECT_GT(drawn, 5) << scene;
    }
    // Counted once at the end, so errors logged while loading any of the scenes fail the test too.
    EXPECT_EQ(world.log.Count(engine::LogLevel::Error), 0)
        << "a name the content asks the art for is missing";
}

TEST_F(SceneArtTest, TheCameraShowsTheHeroATwelfthOfTheScreenTall) {
    // The hero's drawn height: the rows of his frame with solid pixels (not his shadow).
    const engine::Sprite& frame = *HeroLook().sprite;
    // A row counts once, at its first fully opaque pixel; a row with only translucent pixels is
    // left out.
    int rows = 0;
    for (int y = 0; y < static_cast<int>(frame.rect.height); ++y)
        for (int x = 0; x < static_cast<int>(frame.rect.width); ++x)
            if (frame.texture
                    ->GetPixel(static_cast<int>(frame.rect.x) + x, static_cast<int>(frame.rect.y) + y)
                    .a >= 1.0f) {
                ++rows;
                break;
            }
    const float heroHeight = static_cast<float>(rows) / frame.pixelsPerUnit;
    for (const char* scene : GameplayScenes) {
        Enter(scene);
        engine::Camera* camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr) << scene;
        camera->SetPixelSize(1280, 720);
        // The orthographic size is half the view's height. A hero one unit tall under a size of 6
        // takes 1 / 12 of the screen, and the tolerance accepts shares from about 0.073 to 0.093.
        const float share = heroHeight / (2.0f * camera->orthographicSize);
        EXPECT_NEAR(share, 1.0f / 12.0f, 0.01f)
            << scene << ": the hero is " << share << " of the screen's height";
    }
}

TEST_F(SceneArtTest, TheHeroIsDrawnInFrontOfWhatStandsBehindHimAndBehindWhatStandsBeforeHim) {
    Enter(content::ForestScene);
    engine::Object& tree = Named("ShakeTree");
    const engine::Vector3 foot = tree.transform.Position();
    auto heroDrawnAfterTree = [&] {
        const std::vector<engine::SpriteRenderer*> order =
            world.runtime.GetSystem<engine::RenderSystem>().DrawOrder(*engine::Camera::Main());
        const auto at = [&](const engine::SpriteRenderer* r) {
            return std::find(order.begin(), order.end(), r) - order.begin();
        };
        // A later place in the draw order means being painted over what came before, so a greater
        // index puts the hero in front.
        return at(&HeroLook()) > at(tree.GetComponent<engine::SpriteRenderer>());
    };
    hero->GetTransform().SetPosition(foot + engine::Vector3{0.0f, -1.2f, 0.0f});
    world.StepFrames(2);
    EXPECT_TRUE(heroDrawnAfterTree()) << "south of the trunk he stands before the tree";
    hero->GetTransform().SetPosition(foot + engine::Vector3{0.0f, 1.1f, 0.0f});
    world.StepFrames(2);
    EXPECT_FALSE(heroDrawnAfterTree()) << "north of the trunk the crown hides him";
}

TEST_F(SceneArtTest, GatheringZonesShowTheirPhasesDownToTheStumpAndTheRubble) {
    struct Case {
        const char* zone;
        const char* full;
        const char* worked;
        const char* spent;
    };
    for (const Case& c : {Case{"TreeZone", "Tree.Oak", "Tree.Oak.Worked", "Tree.Stump"},
                          Case{"RockZone", "Rock.Full", "Rock.Cracked", "Rock.Rubble"}}) {
        // Each zone gets a freshly entered forest, so the hits on the tree are over before the
        // rock is looked at.
        Enter(content::ForestScene);
        engine::Object& object = Named(c.zone);
        GatheringZoneController& zone = *object.GetComponent<GatheringZoneController>();
        EXPECT_EQ(Shown(&object), c.full);
        // Three hits bring the zone to its worked look, and three more to its spent one.
        for (int i = 0; i < 3; ++i)
            zone.HitGatheringZone();
        world.StepFrames(2);
        EXPECT_EQ(Shown(&object), c.worked);
        for (int i = 0; i < 3; ++i)
            zone.HitGatheringZone();
        world.StepFrames(1);
        // Only the tree is checked for a fall, one frame after the last hit, because the
        // one-second wait below is long enough to reach the stump.
        if (std::string(c.zone) == "TreeZone") {
            EXPECT_TRUE(StartsWith(Shown(&object), "Tree.Oak.Fall.")) << "it falls: " << Shown(&object);
        }
        world.StepSeconds(1.0f);
        EXPECT_EQ(Shown(&object), c.spent);
    }
}

TEST_F(SceneArtTest, TheBerryBushShowsItsBerriesUntilTheyArePicked) {
    Enter(content::StageScene);
    engine::Object& bush = Named("BerryBush");
    // The berries are separate objects over a plain bush, so the bush's own picture is the same
    // before and after picking.
    EXPECT_EQ(Shown(&bush), "Bush.Plain");
    BerryBush& berries = *bush.GetComponent<BerryBush>();
    for (const engine::Ref<engine::Object>& berry :
         {berries.berryOne, berries.berryTwo, berries.berryThree}) {
        ASSERT_TRUE(berry);
        EXPECT_TRUE(berry->ActiveInHierarchy());
        EXPECT_EQ(Shown(berry.Get()), "Berry");
    }
    berries.CollectBerries();
    world.StepFrames(2);
    for (const engine::Ref<engine::Object>& berry : {berries.berryOne, berries.berryTwo, berries.berryThree})
        EXPECT_FALSE(berry->ActiveInHierarchy()) << "picked";
    EXPECT_EQ(Shown(&bush), "Bush.Plain") << "the bush stays";
}

TEST_F(SceneArtTest, TheLampAndTheDoorFollowTheHours) {
    Enter(content::StageScene);
    engine::Object& lamp = Named("Lamp");
    engine::Object& door = Named("Door");
    // The door's state is read from its width in the world: a door swung edge on is nearly flat, a
    // shut one is about 0.8 units wide.
    const auto doorWidth = [&] {
        const engine::Bounds b = door.GetComponent<engine::SpriteRenderer>()->WorldBounds();
        return b.Max().x - b.Min().x;
    };
    PassHour(8); // 9:00, the house opens
    world.StepSeconds(1.0f);
    EXPECT_LT(doorWidth(), 0.1f) << "the door swung open, edge on";
    PassHour(17); // 18:00: the lamp is lit; the house shuts a little later
    world.StepSeconds(2.5f);
    EXPECT_EQ(Shown(&lamp), "Lamp.On");
    EXPECT_NEAR(doorWidth(), 0.8f, 0.05f) << "the door is shut";
    PassHour(6); // 7:00, daylight
    EXPECT_EQ(Shown(&lamp), "Lamp.Off");
}

TEST_F(SceneArtTest, TheSaveStoneLightsWhenTheGameIsKeptThere) {
    Enter(content::ForestScene);
    engine::Object& stone = Named("SavePoint");
    EXPECT_EQ(Shown(&stone), "SaveStone.Unlit");
    stone.GetComponent<SavePoint>()->Activate();
    world.StepSeconds(4.0f);
    // Checked before the picture, so a failed save is reported as such and not as a stone that
    // stayed dark.
    ASSERT_TRUE(stone.GetComponent<SavePoint>()->LastSaveSucceeded());
    EXPECT_TRUE(StartsWith(Shown(&stone), "SaveStone.Lit.")) << Shown(&stone);
    // A second look half a second later tells a lasting light from a brief flash.
    world.StepSeconds(0.5f);
    EXPECT_TRUE(StartsWith(Shown(&stone), "SaveStone.Lit.")) << "it stays lit: " << Shown(&stone);
}

TEST_F(SceneArtTest, TheBellSwingsWhileItTolls) {
    Enter(content::StageScene);
    engine::Object& bell = Named("VillageBell");
    EXPECT_EQ(Shown(&bell), "Bell.Still");
    // The clock strikes twelve about one second into PassHour's 1.2, so only some 0.2 seconds have
    // gone by since noon and the bell should still be swinging.
    PassHour(11); // noon
    EXPECT_TRUE(StartsWith(Shown(&bell), "Bell.Swing.")) << Shown(&bell);
    world.StepSeconds(6.0f); // three tolls
    EXPECT_EQ(Shown(&bell), "Bell.Still");
}

} // namespace
