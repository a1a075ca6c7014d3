/*
 * Plays the racoon room as its real content scene and checks what reaches the screen: the slider
 * window's pictures, its answer to pointer and keys, and the bubble shown after the third course.
 * The fixture loads the room, opens the first puzzle and waits out the opening, so each test
 * starts with the ball window up. Element finds a part of that window by name, Box turns its
 * rectangle into screen pixels, and Drawn looks for a painted quad on that box. After injected
 * input, a frame is stepped before the result is read.
 */
#include "content/ContentPack.h"
#include "content/scenes/rooms/ScenesBatRacoon.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Key.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/FramePainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "foundation/ui/WindowManager.h"
#include "npc/speech/DialogController.h"
#include "npc/speech/DialogObject.h"
#include "puzzles/rooms/racoon/BallPuzzleController.h"
#include "puzzles/rooms/racoon/RacoonPuzzleController.h"
#include "tests/content/PackRoadTest.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int Width = 1920;
constexpr int Height = 1080;

// The racoon room entered from the hub's road, with the first tower's ball window open.
class RacoonRoomSceneTest : public PackRoadTest {
protected:
    // A failed assertion here keeps the test body from running, so the tests may use room and
    // puzzle without null checks of their own.
    void SetUp() override {
        PackRoadTest::SetUp();
        painter = std::make_unique<engine::sdl::FramePainter>(world.runtime);
        painter->MatchScreen(Width, Height);
        hub->currentSaveFileIndex = 1;
        world.runtime.Scenes().LoadScene(content::RacoonPuzzleScene);
        world.StepSeconds(0.5f);
        // The controller belongs to the loaded scene, so it is looked up only after the load has
        // had half a second to run.
        room = world.runtime.FindObjectOfType<RacoonPuzzleController>();
        ASSERT_NE(room, nullptr);
        ASSERT_FALSE(room->Puzzles.empty());
        puzzle = room->Puzzles[0]->GetComponent<BallPuzzleController>();
        ASSERT_NE(puzzle, nullptr);
        ASSERT_TRUE(puzzle->canvasSlider && puzzle->sliderUI);
        room->GoToPuzzleOne();
        // The extra half second goes past the opening time, so positions and activity are read
        // from a settled window.
        world.StepSeconds(RacoonPuzzleController::OpenSeconds + 0.5f);
    }

    engine::ui::Slider& Slider() { return *puzzle->sliderUI; }
    // Searches only below this puzzle's canvas, so an object of the same name elsewhere in the
    // scene is not picked up. The walk does not stop at a match: with duplicates, the last one
    // visited is returned. A missing name fails the test, and the canvas object stands in so that
    // the reference stays valid.
    engine::Object& Element(const std::string& name) {
        engine::Object* found = nullptr;
        std::function<void(engine::Object&)> walk = [&](engine::Object& o) {
            if (o.name == name) found = &o;
            for (engine::Transform* child : o.transform.Children())
                walk(child->GetObject());
        };
        walk(puzzle->canvasSlider->GetObject());
        EXPECT_NE(found, nullptr) << name;
        return found ? *found : puzzle->canvasSlider->GetObject();
    }
    // The element's box on the screen, top-down pixels: x0, y0, x1, y1.
    std::array<float, 4> Box(engine::Object& element) {
        // WorldRect is in canvas units with y growing upwards, so the edges are scaled and then
        // flipped. At scale 1.5, a rectangle with y 100 and height 40 has its top at 1080 - 210 =
        // 870 and its bottom at 1080 - 150 = 930.
        const engine::ui::Canvas* canvas = element.GetComponentInParent<engine::ui::Canvas>();
        const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
        const engine::Rect r = element.GetComponent<engine::ui::RectTransform>()->WorldRect();
        return {r.x * scale, Height - (r.y + r.height) * scale, (r.x + r.width) * scale,
                Height - r.y * scale};
    }
    // A quad of the element's own picture covering its box on the screen.
    bool Drawn(engine::Object& element) {
        const engine::ui::Image* image = element.GetComponent<engine::ui::Image>();
        if (!image || !image->sprite || !image->sprite->texture) return false;
        engine::sdl::DrawList list;
        painter->Describe(list, Width, Height);
        const std::array<float, 4> box = Box(element);
        // A box that reaches past any edge of the screen counts as not drawn, even if part of it
        // would be visible.
        if (box[0] < 0.0f || box[1] < 0.0f || box[2] > Width || box[3] > Height) return false;
        for (const engine::sdl::DrawList::Quad& quad : list.Quads()) {
            // The texture has to be the element's own, so another picture painted in the same
            // place does not count.
            if (quad.texture != static_cast<const engine::Texture*>(image->sprite->texture.get())) continue;
            // The extremes start inside out, so the first corner replaces all four and the order
            // of the corners does not matter.
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (const engine::Vector2& c : quad.corners) {
                x0 = std::min(x0, c.x);
                y0 = std::min(y0, c.y);
                x1 = std::max(x1, c.x);
                y1 = std::max(y1, c.y);
            }
            // Each edge may be off by up to two pixels: a box top at 870 accepts a quad whose top
            // lies from 868 to 872.
            const float slack = 2.0f;
            if (std::abs(x0 - box[0]) <= slack && std::abs(y0 - box[1]) <= slack &&
                std::abs(x1 - box[2]) <= slack && std::abs(y1 - box[3]) <= slack)
                return true;
        }
        return false;
    }
    engine::Vector2 Centre(engine::Object& element) {
        const std::array<float, 4> box = Box(element);
        // Flips the top-down box back: edges at 870 and 930 have their middle at 900, which
        // becomes 1080 - 900 = 180.
        return {(box[0] + box[2]) / 2.0f, Height - (box[1] + box[3]) / 2.0f}; // pointer points go bottom-up
    }

    // Refers to the runtime of the base fixture's world, which outlives it because base members
    // are destroyed after these.
    std::unique_ptr<engine::sdl::FramePainter> painter;
    engine::InputInjector inject{world.runtime};
    RacoonPuzzleController* room = nullptr;
    BallPuzzleController* puzzle = nullptr;
};

} // namespace

TEST_F(RacoonRoomSceneTest, TheOpenBallWindowDrawsItsPlateGrooveAndKnobInTheRoomsArt) {
    // Comparing with a filled optional tells "the first puzzle is open" apart from "no puzzle is
    // open", which a bare index of zero could blur.
    ASSERT_EQ(room->OpenPuzzle(), std::optional<int>(0));
    for (const char* name : {"BallSliderPanel", "Groove", "Knob"}) {
        engine::Object& element = Element(name);
        EXPECT_TRUE(element.ActiveInHierarchy()) << name;
        const engine::ui::Image* image = element.GetComponent<engine::ui::Image>();
        ASSERT_NE(image, nullptr) << name;
        ASSERT_NE(image->sprite, nullptr) << name;
        // With a start position of 0, rfind can match only at the very beginning, so this is a
        // prefix test.
        EXPECT_EQ(image->sprite->name.rfind("Racoon.", 0), 0u)
            << name << " is drawn with " << image->sprite->name;
        EXPECT_TRUE(Drawn(element)) << name << " does not show on the screen";
    }
    EXPECT_EQ(engine::ui::EventSystem::Current()->CurrentSelectedGameObject(), &Slider().GetObject())
        << "the slider takes the focus, so the gamepad moves it";

    room->ExitPuzzle();
    world.StepSeconds(RacoonPuzzleController::StepSeconds + 0.5f);
    EXPECT_FALSE(Element("BallSliderPanel").ActiveInHierarchy()) << "left, the window is gone";
    EXPECT_FALSE(Drawn(Element("Groove")));
}

TEST_F(RacoonRoomSceneTest, TheKnobStandsWhereTheSliderIs) {
    engine::Object& groove = Element("Groove");
    engine::Object& knob = Element("Knob");
    // Measured once, before any value is set, and used as the fixed scale for every knob position.
    // With a groove from 800 to 1200, the value 0.25 puts the knob's centre at 900.
    const std::array<float, 4> track = Box(groove);
    for (float value : {0.0f, 0.25f, 1.0f}) {
        Slider().SetValue(value);
        world.StepFrames(1);
        const std::array<float, 4> at = Box(knob);
        EXPECT_NEAR((at[0] + at[2]) / 2.0f, track[0] + (track[2] - track[0]) * value, 2.0f) << value;
        EXPECT_TRUE(Drawn(knob)) << value;
    }
}

TEST_F(RacoonRoomSceneTest, ThePointerDragsTheSliderAndTheArrowsStepIt) {
    engine::Object& groove = Element("Groove");
    const std::array<float, 4> track = Box(groove);
    const float y = Centre(groove).y;
    // Turns a fraction of the groove's length into a pointer point. The x needs no flip, while y
    // comes from Centre because pointer points count from the bottom.
    auto along = [&](float t) { return engine::Vector2{track[0] + (track[2] - track[0]) * t, y}; };
    inject.PressPointer(along(0.2f));
    world.StepFrames(1);
    EXPECT_NEAR(Slider().Value(), 0.2f, 0.02f) << "pressed on the groove";
    // The pointer is still down from the press, which makes this move a drag.
    inject.MovePointer(along(0.9f));
    world.StepFrames(1);
    EXPECT_NEAR(Slider().Value(), 0.9f, 0.02f) << "dragged along it";
    inject.ReleasePointer(along(0.9f));
    world.StepFrames(1);

    // Focus is set explicitly, so the key checks do not depend on what the drag left selected.
    engine::ui::EventSystem::Current()->SetSelectedGameObject(&Slider().GetObject());
    // The drag ended near 0.9, so one step to the left should land near 0.8; comparing with the
    // value read here leaves out the drag's own tolerance.
    const float before = Slider().Value();
    inject.PressKey(engine::Key::LeftArrow);
    world.StepFrames(1);
    inject.ReleaseKey(engine::Key::LeftArrow);
    world.StepFrames(1);
    EXPECT_NEAR(Slider().Value(), before - 0.1f, 1e-3f) << "a step of the stick or the arrows";
    for (engine::Key across : {engine::Key::UpArrow, engine::Key::DownArrow}) {
        inject.PressKey(across);
        world.StepFrames(1);
        inject.ReleaseKey(across);
        world.StepFrames(1);
        EXPECT_EQ(engine::ui::EventSystem::Current()->CurrentSelectedGameObject(), &Slider().GetObject())
            << "a move across the slider keeps the focus on it";
    }
}

// All three courses won: the statue breaks, and the racoon, out of it, thanks Zad in his bubble.
TEST_F(RacoonRoomSceneTest, TheFreedRacoonThanksZadInHisSpeechBubble) {
    ASSERT_TRUE(room->dialogNPC) << "the racoon has a bubble to speak in";
    ASSERT_TRUE(room->dialog);
    ASSERT_FALSE(room->dialog->Dialogs.empty());
    DialogController& speech = *room->dialogNPC;
    ASSERT_TRUE(speech.dialogue && speech.speakerDialog);
    EXPECT_EQ(&speech.GetObject(), room->npcTrapped.Get()) << "the bubble is over the racoon";
    // Finishes whichever course is open. SetUp has already opened the first, so only the second
    // and third are opened below.
    auto winOpenCourse = [&] {
        room->ExitPuzzleDone();
        world.StepSeconds(2.5f);
    };
    winOpenCourse();
    room->GoToPuzzleTwo();
    world.StepSeconds(RacoonPuzzleController::OpenSeconds + 0.5f);
    winOpenCourse();
    room->GoToPuzzleThree();
    world.StepSeconds(RacoonPuzzleController::OpenSeconds + 0.5f);
    winOpenCourse();
    ASSERT_TRUE(world.log.Contains(engine::LogLevel::Info, "Racoon room: the statue breaks"));
    world.StepSeconds(5.0f); // out of the statue, walked up to Zad, the door open: he speaks
    EXPECT_TRUE(speech.dialogue->ActiveInHierarchy());
    ASSERT_NE(speech.speakerDialog->sprite, nullptr);
    EXPECT_EQ(speech.speakerDialog->sprite, room->dialog->Dialogs.front().speach);
    EXPECT_EQ(speech.speakerDialog->sprite->name, "Emotion.Thanks");
    world.StepSeconds(3.0f);
    // Reads the bubble's own flag, not its state in the hierarchy, so an inactive parent alone
    // could not make this pass.
    EXPECT_FALSE(speech.dialogue->ActiveSelf()) << "the bubble goes before he walks out";
    EXPECT_FALSE(speech.HoldsHero());
}
