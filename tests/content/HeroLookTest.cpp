/*
 * Checks how the hero and the forest look, by the names of the sprites he shows and by the pixels
 * of a painted frame. Look and Shown read the sprite from his "Visual" child, and the name tells
 * the clip and the view, as in "Zad.Walk.Side.". The tests drive him by keys, by tools and by
 * moving him directly, then step the world so that the animation can follow. The picture test
 * paints into an image in memory and compares two paintings of the same spot.
 */
#include "content/ContentPack.h"
#include "content/art/ArtLibrary.h"
#include "content/scenes/boot/ScenesBoot.h"
#include "content/scenes/overworld/ForestGathering.h"
#include "content/scenes/overworld/ScenesForest.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Key.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/FrameImage.h"
#include "engine/sdl/FramePainter.h"
#include "engine/ui/Image.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "player/gathering/GatheringZoneController.h"
#include "player/interaction/PlayerInteraction.h"
#include "tests/content/PackRoadTest.h"
#include "tests/support/TestWorld.h"
#include "world/hours/TimeController.h"
#include "world/savepoints/SavePoint.h"
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace {

// The hero drawn in the forest: his frames by facing, his work clips, and the forest's picture.
class HeroLookTest : public PackRoadTest {
protected:
    engine::InputInjector inject{world.runtime};

    HeroLookTest() : PackRoadTest(1.0f / 30.0f) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PackRoadTest::SetUp());
        EnterScene(content::ForestScene, 0.7f);
    }
    const engine::SpriteRenderer& Look() const {
        // The renderer sits on a child named "Visual" and not on the hero's own object, so
        // renaming that child breaks the tests that read his frames.
        return *hero->GetObject()
                    .transform.Find("Visual")
                    ->GetObject()
                    .GetComponent<engine::SpriteRenderer>();
    }
    // An empty sprite becomes the word "none", which matches none of the prefixes and reads
    // clearly in a failure message.
    std::string Shown() const { return Look().sprite ? Look().sprite->name : std::string("none"); }
    static bool StartsWith(const std::string& s, const std::string& prefix) {
        return s.rfind(prefix, 0) == 0;
    }
};

TEST_F(HeroLookTest, HisFacingPicksHisFramesAndTheLeftIsTheRightMirrored) {
    struct Case {
        engine::Key key;
        const char* view;
        bool mirrored;
    };
    const Case cases[] = {{engine::Key::D, "Side", false},
                          {engine::Key::A, "Side", true},
                          {engine::Key::W, "Up", false},
                          {engine::Key::S, "Down", false}};
    for (const Case& c : cases) {
        // Each direction starts from the same spot, so the walk before it cannot have brought him
        // up against something.
        hero->GetTransform().SetPosition({-1.62f, -28.0f, 0.0f});
        world.StepFrames(2);
        inject.PressKey(c.key);
        world.StepSeconds(0.4f);
        EXPECT_TRUE(StartsWith(Shown(), std::string("Zad.Walk.") + c.view + "."))
            << c.view << ": " << Shown();
        if (std::string(c.view) == "Side") {
            // Mirroring is compared for the side view alone, where one set of frames serves both
            // directions: unmirrored for D, mirrored for A.
            EXPECT_EQ(Look().IsDrawnMirrored(), c.mirrored) << c.view;
        }
        inject.ReleaseKey(c.key);
        world.StepSeconds(0.3f);
        // After the key is let go the view must remain. Having walked up he stands with his "Up"
        // frames and does not turn back to some default.
        EXPECT_TRUE(StartsWith(Shown(), std::string("Zad.Idle.") + c.view + "."))
            << "standing, still " << c.view << ": " << Shown();
    }
}

TEST_F(HeroLookTest, HisWorkClipsSwingTheToolAndLandTheBlowsThemselves) {
    struct Case {
        const char* pickup;
        int tool;
        const char* zone;
        int gathered;
        const char* clip;
    };
    const Case cases[] = {
        {"ForestAxePickup", GatheringZoneController::AxeId, "TreeZone", content::WoodItemId, "Zad.Chop."},
        {"ForestPickaxePickup", GatheringZoneController::PickaxeId, "RockZone", content::StoneItemId,
         "Zad.Pickaxe."}};
    // Both tools are used in one game, one after the other, so the work with the axe must be
    // properly ended before the pickaxe is fetched.
    for (const Case& c : cases) {
        engine::Object* tool = world.runtime.Find(std::string(c.pickup) + "(Clone)");
        ASSERT_NE(tool, nullptr) << c.pickup;
        const engine::Vector3 at = tool->transform.Position();
        hero->GetTransform().SetPosition({at.x, at.y - 0.4f, 0.0f});
        world.StepFrames(2);
        hero->Interaction()->StartInteraction();
        world.StepSeconds(0.5f);
        ASSERT_TRUE(hero->GetInventory()->ContainItemId(c.tool)) << c.pickup;
        hero->currentSelectedItem = hero->GetInventory()->GetItemById(c.tool);

        engine::Object* zoneObject = world.runtime.Find(c.zone);
        ASSERT_NE(zoneObject, nullptr);
        const engine::Vector3 zone = zoneObject->transform.Position();
        // The zone lies to his right and at his height, which is why the side view of the work
        // clip is expected.
        hero->GetTransform().SetPosition({zone.x - 0.9f, zone.y, 0.0f});
        world.StepFrames(3);
        hero->UseTool(c.tool == GatheringZoneController::AxeId ? Enums::TypeOfTool::Axe
                                                               : Enums::TypeOfTool::Pickaxe,
                      *hero->currentSelectedItem->Item());
        // Remembers whether the clip was seen in any of the 30 frames; which frame shows it
        // depends on the animation's timing.
        bool swung = false;
        for (int i = 0; i < 30; ++i) {
            world.StepFrames(1);
            swung = swung || StartsWith(Shown(), std::string(c.clip) + "Side.");
        }
        EXPECT_TRUE(swung) << "he swings the tool, side on to the zone";
        // No blow is sent by message in this test, so whatever is in the bag must come from the
        // strike frame of the clip itself.
        const auto gathered = hero->GetInventory()->GetItemById(c.gathered);
        ASSERT_TRUE(gathered) << "the swing's strike frame lands a blow without anyone's help";
        // At least one and not an exact number, because how many strikes fit into the 30 frames
        // depends on the length of the clip.
        EXPECT_GE(gathered->quantity, 1);
        // Ends the work, so that he returns to standing and is free to walk to the next tool.
        if (InputController* input = GameController::Instance()->GetInputController()) input->ClosePuzzle();
        world.StepSeconds(0.5f);
        EXPECT_TRUE(StartsWith(Shown(), "Zad.Idle.")) << "back to standing: " << Shown();
    }
}

// The forest as the screen shows it by day: varied ground and things, not one green, and the hero in it.
TEST_F(HeroLookTest, TheForestOnScreenIsAPlaceWithTheHeroInIt) {
    engine::sdl::FramePainter painter(world.runtime);
    engine::sdl::FrameImage frame(640, 360);
    // Set to noon so that the hour of the day does not decide how many colours the picture has.
    if (TimeController* clock = GameController::Instance()->timeController.Get()) clock->SetTime(12);
    hero->GetTransform().SetPosition({-1.62f, -28.86f, 0.0f});
    world.StepSeconds(3.0f); // the camera catches up
    painter.Paint(frame);
    std::map<std::uint32_t, int> colours;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) {
            const engine::Color c = frame.GetPixel(x, y);
            // Packs a pixel into 15 bits, five for each channel. Red 1.0, green 0.5 and blue 0.0
            // become 31, 15 and 0, and the key is 31 x 1024 + 15 x 32 + 0 = 32224. Shades that
            // differ very little share a key, so slight shading does not pass for variety.
            const std::uint32_t key = (static_cast<std::uint32_t>(c.r * 31.0f) << 10) |
                                      (static_cast<std::uint32_t>(c.g * 31.0f) << 5) |
                                      static_cast<std::uint32_t>(c.b * 31.0f);
            ++colours[key];
        }
    int most = 0;
    for (const auto& [key, count] : colours)
        most = std::max(most, count);
    EXPECT_GT(colours.size(), 100u) << "the picture has few colours";
    // The image has 640 x 360 = 230400 pixels, so no single packed colour may reach 115200 of
    // them.
    EXPECT_LT(most, frame.Width() * frame.Height() / 2) << "one colour fills half the picture";

    // Where the hero stands the picture changes when he walks away.
    const engine::Camera& camera = *engine::Camera::Main();
    const engine::Vector3 spot = camera.WorldToScreenPoint(hero->GetTransform().Position());
    // Screen points count upwards from the bottom and image rows downwards from the top, so y is
    // turned over: a screen y of 100 is row 260 of 360.
    const int cx = static_cast<int>(spot.x), cy = frame.Height() - static_cast<int>(spot.y);
    // A copy is needed, because the second painting goes into the same frame and would overwrite
    // the first.
    engine::sdl::FrameImage before = frame;
    hero->GetTransform().SetPosition({4.0f, -31.0f, 0.0f});
    // One frame is enough to show him elsewhere. A longer wait would let the camera follow him,
    // and then the whole picture would change, hero or not.
    world.StepFrames(1);
    painter.Paint(frame);
    int changed = 0, looked = 0;
    // A window of 18 rows by 10 columns, 180 pixels, around his position. It reaches further up
    // than down, since his body is drawn mostly above that point.
    for (int y = cy - 12; y < cy + 6; ++y)
        for (int x = cx - 5; x < cx + 5; ++x) {
            ++looked;
            const engine::Color a = before.GetPixel(x, y), b = frame.GetPixel(x, y);
            // Adds up the differences of the three channels; a total of 0.1 or less is taken as
            // unchanged, so faint shifts do not count.
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f) ++changed;
        }
    // More than half of the window must have changed, which for 180 pixels means at least 91.
    EXPECT_GT(changed * 2, looked) << "the hero was not where the camera shows him";
}

} // namespace

namespace {

// What he holds or could use shows in a balloon of the game's own art, not on a bare panel.
TEST_F(HeroLookTest, TheBubbleOverHisHeadIsABalloonOfTheArt) {
    // The bubble is found by name along the path HintCanvas, HintBubble, HintPicture, so these
    // names and their nesting are part of what the test fixes.
    engine::Transform* canvas = hero->GetObject().transform.Find("HintCanvas");
    ASSERT_NE(canvas, nullptr);
    engine::Transform* bubble = canvas->Find("HintBubble");
    ASSERT_NE(bubble, nullptr);
    hero->ShowDialog(content::art::Art("Item.Shovel"), false);
    world.StepFrames(1);
    // The bubble must be active together with its parents; its sprite alone would not prove that
    // it can be seen.
    ASSERT_TRUE(bubble->GetObject().ActiveInHierarchy());
    const engine::ui::Image* backdrop = bubble->GetObject().GetComponent<engine::ui::Image>();
    ASSERT_NE(backdrop, nullptr);
    ASSERT_TRUE(backdrop->sprite) << "the bubble is a flat rectangle";
    // The balloon and the picture are separate images: the backdrop keeps its "Bubble." art, while
    // the sprite passed to ShowDialog must turn up in the child.
    EXPECT_TRUE(StartsWith(backdrop->sprite->name, "Bubble.")) << backdrop->sprite->name;
    const engine::ui::Image* picture =
        bubble->Find("HintPicture")->GetObject().GetComponent<engine::ui::Image>();
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->sprite);
    EXPECT_EQ(picture->sprite->name, "Item.Shovel");
}

} // namespace
