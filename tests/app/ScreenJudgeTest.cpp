/*
 * Checks the judge that looks at painted frames and reports faults: a screen that stays one colour
 * too long, a flat white block inside a window's panel, and a text cut by its frame. The first
 * tests build frames by hand and give Look its times themselves, so no world time has to run for
 * them. The window tests take the whole path instead: the pack is played until a window of the hub
 * is open, a FramePainter paints it, and a fresh judge looks once at the picture. A fault is
 * recognised by a piece of its message.
 */
#include "app/judge/ScreenJudge.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/sdl/FrameImage.h"
#include "engine/sdl/FramePainter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/core/GameController.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/WindowManager.h"
#include "player/interaction/InteractionSource.h"
#include "tests/content/PackRoadTest.h"
#include "tests/support/TestWorld.h"
#include "world/houses/PassTheTimeController.h"
#include "world/travel/TeleportWindowController.h"
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

constexpr int Width = 640;
constexpr int Height = 360;

// Fills the box (pixels, top down) with one colour.
void Fill(engine::sdl::FrameImage& frame, int x0, int y0, int x1, int y1, std::uint8_t r, std::uint8_t g,
          std::uint8_t b) {
    // x1 and y1 are exclusive, so a box from 100 to 300 is 200 pixels wide. Nothing is clipped:
    // the box must lie inside the frame.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Rows run from the top with four bytes to a pixel. In a frame 640 wide the pixel at x
            // 100, y 60 starts at (60 * 640 + 100) * 4 = 154000.
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.Width()) +
                                   static_cast<std::size_t>(x)) *
                                  4u;
            frame.MutablePixels()[i] = r;
            frame.MutablePixels()[i + 1] = g;
            frame.MutablePixels()[i + 2] = b;
            frame.MutablePixels()[i + 3] = 255;
        }
}

// A frame with detail everywhere: no colour covers much of it.
engine::sdl::FrameImage Busy() {
    engine::sdl::FrameImage frame(Width, Height);
    // Tiles of 2 by 2 pixels. Red stays within 40 to 189 and green within 60 to 179 with blue
    // fixed at 90, so no tile can pass for white or black. Both sides of the frame are even, so
    // the last tile ends exactly at the edge.
    for (int y = 0; y < Height; y += 2)
        for (int x = 0; x < Width; x += 2)
            Fill(frame, x, y, x + 2, y + 2, static_cast<std::uint8_t>(40 + (x * 7 + y * 3) % 150),
                 static_cast<std::uint8_t>(60 + (x + y) % 120), 90);
    return frame;
}

engine::sdl::FrameImage Black() {
    engine::sdl::FrameImage frame(Width, Height);
    Fill(frame, 0, 0, Width, Height, 0, 0, 0);
    return frame;
}

TEST(ScreenJudgeFrameTest, FindsTheLargestFlatWhiteOrBlackBlock) {
    engine::sdl::FrameImage frame = Busy();
    // The white box is 200 by 140 and the black one 60 by 50, so over the whole frame white has to
    // win. The tolerance of 8 pixels a side allows for a block found a little smaller or larger
    // than painted.
    Fill(frame, 100, 60, 300, 200, 255, 255, 255);
    Fill(frame, 400, 40, 460, 90, 0, 0, 0);
    const ScreenJudge::Block white = ScreenJudge::LargestFlatBlock(frame, 0, 0, Width, Height);
    EXPECT_TRUE(white.white);
    EXPECT_NEAR(white.x1 - white.x0, 200, 8);
    EXPECT_NEAR(white.y1 - white.y0, 140, 8);
    // Inside a box that leaves the white out, the black one is the largest.
    const ScreenJudge::Block black = ScreenJudge::LargestFlatBlock(frame, 320, 0, Width, Height);
    EXPECT_FALSE(black.white);
    // The area may be off by a quarter: 3000 pixels, give or take 750.
    EXPECT_NEAR(black.Area(), 60 * 50, 60 * 50 / 4);
    // A busy picture has none of either.
    EXPECT_EQ(ScreenJudge::LargestFlatBlock(Busy(), 0, 0, Width, Height).Area(), 0);

    EXPECT_GT(ScreenJudge::MostCommonColour(Black()).share, 0.99);
    EXPECT_LT(ScreenJudge::MostCommonColour(Busy()).share, 0.5);
}

class ScreenJudgeTest : public ::testing::Test {
protected:
    TestWorld world;
};

// Time comes only from the second argument of Look. The black run from 2 s to 3 s lasts one
// second. The next begins at 5 s, has lasted one second at 6 s and two at 7 s, which is the look
// that fails. The look at 8 s extends the same run and must add neither a fault nor a log entry.
TEST_F(ScreenJudgeTest, AScreenOfOneColourForMoreThanTwoSecondsIsAFault) {
    ScreenJudge judge(world.runtime, {});
    judge.Look(Busy(), 1.0);
    judge.Look(Black(), 2.0);
    judge.Look(Black(), 3.0);
    EXPECT_TRUE(judge.Passed()) << "a second of black is a cut or a fade";
    judge.Look(Busy(), 4.0);
    judge.Look(Black(), 5.0);
    judge.Look(Black(), 6.0);
    EXPECT_TRUE(judge.Passed()) << "a picture between two short blacks starts the count again";
    judge.Look(Black(), 7.0);
    EXPECT_FALSE(judge.Passed());
    judge.Look(Black(), 8.0);
    ASSERT_EQ(judge.Faults().size(), 1u) << "one long black is told once";
    EXPECT_NE(judge.Faults()[0].find("from 5.0 s to 7.0 s"), std::string::npos) << judge.Faults()[0];
    EXPECT_EQ(world.log.Count(engine::LogLevel::Error), 1);
}

TEST_F(ScreenJudgeTest, TheScriptsFadesAndTheListedVideosPass) {
    const std::string script = ::testing::TempDir() + "judged-script.txt";
    {
        // The stream has a scope of its own so that it is closed, and its text written out, before
        // ExpectedFlats reads the file.
        std::ofstream out(script);
        out << "0.5 key down space\n# screen judge: flat 10 14 the night passes in bed\n"
               "# screen judge: flat soon\n";
    }
    // The key line is passed over, the stretch from 10 to 14 becomes a span, and the line that
    // says soon gives a warning in place of one.
    const std::vector<ScreenJudge::Span> spans = ScreenJudge::ExpectedFlats(script);
    std::remove(script.c_str());
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(world.log.Count(engine::LogLevel::Warning), 1) << "the line without a stretch is told";

    ScreenJudge judge(world.runtime, spans);
    // The looks inside the span must also break the count: joined together, 9 s and 15 s would
    // make a black run of six seconds.
    for (double t = 9.0; t <= 15.0; t += 1.0)
        judge.Look(Black(), t);
    EXPECT_TRUE(judge.Passed()) << "9 s and 15 s alone are outside the stretch";

    EXPECT_TRUE(ScreenJudge::PassingVideos().empty()) << "every video has its pictures";
    engine::VideoPlayer& player = world.Spawn<engine::VideoPlayer>();
    player.clip = std::make_shared<engine::VideoClip>("HanzoDeath", 60.0);
    player.Play();
    // With no spans given, the looks from 1 s to 5 s make a run of four seconds, and the playing
    // video does not excuse it.
    ScreenJudge lenient(world.runtime, {});
    for (double t = 1.0; t <= 5.0; t += 1.0)
        lenient.Look(Black(), t);
    EXPECT_FALSE(lenient.Passed()) << "a video's black screen is a fault like any other";
}

// The hub's windows, painted as the game paints them.
class ScreenJudgeWindowTest : public PackTest {
protected:
    ScreenJudgeWindowTest() : PackTest(1.0f / 30.0f) {}

    std::unique_ptr<engine::sdl::FramePainter> painter;
    PassTheTimeController* rest = nullptr;

    // The painter is built on the world's runtime, so it comes after the base SetUp and goes
    // before the base TearDown. A fatal failure inside ToTheForestInPlay would leave only that
    // function; the macro around it makes SetUp stop too.
    void SetUp() override {
        PackTest::SetUp();
        painter = std::make_unique<engine::sdl::FramePainter>(world.runtime);
        painter->MatchScreen(1280, 720);
        ASSERT_NO_FATAL_FAILURE(ToTheForestInPlay(world, 1.0f));
        rest = GameController::Instance()->passTimeWindow.Get();
        ASSERT_NE(rest, nullptr);
        rest->openWindow();
        world.StepSeconds(1.0f);
    }
    void TearDown() override {
        painter.reset();
        PackTest::TearDown();
    }
    engine::Object& Frame() { return *WindowLayout::FrameOf(*rest->Window); }
    // Paints the world as it stands and looks once with a new judge. One look spans no time, so
    // the fault for a lasting flat screen cannot arise here, and no fault is carried over from an
    // earlier call.
    std::vector<std::string> Judge() {
        engine::sdl::FrameImage frame(1280, 720);
        painter->Paint(frame);
        ScreenJudge judge(world.runtime, {});
        judge.Look(frame, 1.0);
        return judge.Faults();
    }
};

TEST_F(ScreenJudgeWindowTest, AWellLaidWindowPasses) {
    // The message is built only when the check fails, so front is never asked of an empty list.
    EXPECT_TRUE(Judge().empty()) << Judge().front();
}

TEST_F(ScreenJudgeWindowTest, AFlatWhiteBlockInAPanelIsAFault) {
    engine::Object& blank = Frame().CreateChild("Blank");
    engine::ui::RectTransform& rect = blank.AddComponent<engine::ui::RectTransform>();
    // The anchors take in 90 % of the panel each way, about 81 % of its area. The Image gets no
    // sprite and so paints plain white.
    rect.anchorMin = {0.05f, 0.05f};
    rect.anchorMax = {0.95f, 0.95f};
    rect.sizeDelta = {0.0f, 0.0f};
    blank.AddComponent<engine::ui::Image>();
    world.StepFrames(2);
    const std::vector<std::string> faults = Judge();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("flat white block"), std::string::npos) << faults[0];
}

TEST_F(ScreenJudgeWindowTest, ATextAcrossItsFrameIsAFault) {
    engine::ui::Text* text = Frame().GetComponentInChildren<engine::ui::Text>();
    ASSERT_NE(text, nullptr);
    // The shift is well beyond the 720 pixels of the screen's height, so the text cannot still lie
    // within its frame.
    text->GetRectTransform()->anchoredPosition.y -= 2000.0f;
    world.StepFrames(2);
    const std::vector<std::string> faults = Judge();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("is cut by its frame"), std::string::npos) << faults[0];
}

// The balloon's confirmation as it was with no pictures of the stops: the blank white picture is
// caught, the stop's picture passes.
TEST_F(ScreenJudgeWindowTest, TheConfirmationsBlankPictureIsAFault) {
    // The window that SetUp opened is put away first, so that the travel window is the one judged.
    rest->HideWindow();
    world.StepSeconds(0.5f);
    TeleportWindowController& travel = *GameController::Instance()->teleportController;
    engine::Object* stop = world.runtime.Find("BalloonStop");
    ASSERT_NE(stop, nullptr);
    stop->GetComponent<InteractionSource>()->InteractionReceived.Invoke();
    world.StepSeconds(2.6f);
    ASSERT_TRUE(travel.teleportWindow->isItOpen);
    travel.ChooseZone(1);
    world.StepSeconds(0.5f);
    EXPECT_TRUE(Judge().empty()) << Judge().front();
    // The window is judged before and after this one change, so the new fault must come from the
    // emptied picture. No frame is stepped in between, which gives nothing a chance to set a
    // sprite again.
    travel.confirmationZoneImage->sprite = nullptr;
    const std::vector<std::string> faults = Judge();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("TeleportWindow's panel holds a flat white block"), std::string::npos)
        << faults[0];
}

} // namespace
