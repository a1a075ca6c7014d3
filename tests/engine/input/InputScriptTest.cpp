/*
 * Covers input scripts, text files whose lines each give a time and an input event, from parsing
 * through playback to loading from disk. Parse turns lines into events ordered by time and counts
 * the ones it had to skip; InputSystem's PlayScript then feeds those events to the devices as
 * unscaled time passes. Load does the same parsing on a file, and when the file cannot be used it
 * returns a script without events and logs an error. The TestWorld supplies the log that these
 * tests read, the frames, and a data folder for files.
 */
#include "engine/input/InputScript.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/TestWorld.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace engine;

namespace {

TEST(InputScriptTest, ParsesEveryKindOfLine) {
    TestWorld world;
    // Ten lines for eight events. The mix also covers a trailing comment, a carriage return before
    // the newline, a key name with a capital, and times with and without decimals.
    InputScript s = InputScript::Parse("# a comment\n"
                                       "0.50 key down space\n"
                                       "\n"
                                       "1.00 key up Space   # trailing comment\r\n"
                                       "2.0 stick left 1 0\n"
                                       "3.0 pointer 100 200 down\n"
                                       "3.5 pointer 110 200\n"
                                       "4 touch 1 move 5 6\n"
                                       "4.5 button down buttonSouth\n"
                                       "5 text Zad  the  Brave\n");
    ASSERT_EQ(s.Events().size(), 8u);
    // The comment line and the blank line are passed over without counting as skipped.
    EXPECT_EQ(s.SkippedLines(), 0);
    EXPECT_EQ(s.Events()[0].control, "space");
    EXPECT_TRUE(s.Events()[0].down);
    EXPECT_FALSE(s.Events()[1].down);
    // The script's short word "left" becomes the device's control name.
    EXPECT_EQ(s.Events()[2].control, "leftStick");
    EXPECT_EQ(s.Events()[2].value, Vector2(1, 0));
    EXPECT_TRUE(s.Events()[3].pointerPress);
    // A pointer line without "down" only moves the pointer.
    EXPECT_FALSE(s.Events()[4].pointerPress);
    EXPECT_EQ(s.Events()[5].phase, TouchPhase::Moved);
    EXPECT_EQ(s.Events()[6].kind, InputScript::Kind::Button);
    EXPECT_EQ(s.Events()[7].kind, InputScript::Kind::Text);
    // Runs of spaces within the text are reduced to single ones.
    EXPECT_EQ(s.Events()[7].control, "Zad the Brave");
}

TEST(InputScriptTest, BadLinesAreLoggedWithTheirNumberAndSkipped) {
    const char* bad[] = {
        "key down space",       // no time
        "-1 key down space",    // negative time
        "1 key sideways space", // neither down nor up
        "1 key down nokey",     // unknown key
        "1 stick middle 1 0",   // no such stick
        "1 stick left 1",       // one number
        "1 pointer x 2",        // not a number
        "1 touch -2 down 1 1",  // negative finger
        "1 jump",               // unknown event
        "1",                    // nothing after the time
        "1 text",               // no text
        "nan key down a",       // not a finite time
    };
    for (const char* line : bad) {
        // A fresh world gives each line an empty log, so a warning from an earlier line cannot
        // satisfy the check.
        TestWorld world;
        // The good first line must survive as the one event, and it puts the bad line at number 2,
        // which the warning has to name.
        InputScript s = InputScript::Parse(std::string("0 key down a\n") + line + "\n", "t.txt");
        EXPECT_EQ(s.Events().size(), 1u) << line;
        EXPECT_EQ(s.SkippedLines(), 1) << line;
        EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "t.txt line 2")) << line;
    }
}

TEST(InputScriptTest, EventsOutOfOrderArePlayedByTime) {
    InputScript s = InputScript::Parse("2 key up a\n1 key down a\n");
    ASSERT_EQ(s.Events().size(), 2u);
    // The press is written second but is due at 1 s, so it comes before the release at 2 s.
    EXPECT_TRUE(s.Events()[0].down);
}

TEST(InputScriptTest, PlaysAgainstUnscaledTime) {
    // With 0.25 s a frame, the event at 0.50 falls in the second frame and the one at 1.00 in the
    // fourth.
    TestWorld world{0.25f};
    world.runtime.GetTime().timeScale = 0.0f; // a paused game still takes scripted input
    InputSystem& input = world.runtime.GetSystem<InputSystem>();
    input.PlayScript(InputScript::Parse("0.50 key down space\n1.00 key up space\n"));
    world.StepFrames(1);
    EXPECT_FALSE(Input::GetKey(Key::Space));
    world.StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    // At 0.75 s no event is due, and the key stays held from the frame before.
    world.StepFrames(1);
    EXPECT_TRUE(Input::GetKey(Key::Space));
    world.StepFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    // The script counts as finished in the frame that plays its last event.
    EXPECT_TRUE(input.ScriptFinished());
}

TEST(InputScriptTest, PointerAndStickLinesReachTheDevices) {
    // Half a second a frame makes both lines due in the first one.
    TestWorld world{0.5f};
    InputSystem& input = world.runtime.GetSystem<InputSystem>();
    input.PlayScript(InputScript::Parse("0.5 pointer 100 200 down\n0.5 stick right 0 1\n"));
    world.StepFrames(1);
    EXPECT_EQ(Input::MousePosition(), Vector2(100, 200));
    // "down" on a pointer line presses button 0.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_NE(input.Gamepad(), nullptr) << "a gamepad is connected for stick lines";
    EXPECT_EQ(input.Gamepad()->ReadControl("rightStick"), Vector2(0, 1));
}

TEST(InputScriptTest, TypedTextKeepsItsOrderWithKeysAndIsDroppedByADisabledKeyboard) {
    TestWorld world{0.5f};
    InputSystem& input = world.runtime.GetSystem<InputSystem>();
    std::vector<std::string> seen;
    // Adds "+bs" when Backspace is already held as the text arrives, which exposes the order of
    // events within a single frame.
    Subscription sub = input.onText.Subscribe(
        [&](const std::string& t) { seen.push_back(t + (Input::GetKey(Key::Backspace) ? "+bs" : "")); });
    input.PlayScript(InputScript::Parse("0.5 text Za\n0.5 key down backspace\n0.5 text d\n"));
    world.StepFrames(1);
    // All three lines share the time 0.5 and are played in the order written: the key goes down
    // between the two texts, so only "d" sees it.
    EXPECT_EQ(seen, (std::vector<std::string>{"Za", "d+bs"}));
    // The frame's texts are joined; the Backspace press does not take a letter away.
    EXPECT_EQ(input.TypedText(), "Zad");
    world.StepFrames(1);
    EXPECT_EQ(input.TypedText(), "") << "typed text lasts one frame";

    input.SetDeviceEnabled(input.Keyboard(), false);
    // Queued directly rather than by a script; with the keyboard disabled it does not reach onText
    // either, so seen stays at two entries.
    input.QueueText("x");
    world.StepFrames(1);
    EXPECT_EQ(seen.size(), 2u);
}

TEST(InputScriptTest, LoadsFromAFileAndReportsAMissingOne) {
    TestWorld world;
    std::string path = testing::TempDir() + "zad_input_script.txt";
    {
        // The inner block closes the stream, so the line is on disk before Load reads it.
        std::ofstream out(path);
        out << "0.1 key down p\n";
    }
    EXPECT_EQ(InputScript::Load(path).Events().size(), 1u);
    // The same path now leads nowhere, which gives the missing-file case.
    std::remove(path.c_str());
    EXPECT_TRUE(InputScript::Load(path).Events().empty());
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "could not be read"));
}

TEST(InputScriptTest, AFolderIsAnErrorNamingIt) {
    TestWorld world;
    const std::string folder = world.dataFolder.path;
    EXPECT_TRUE(InputScript::Load(folder).Events().empty());
    // The message must hold both the path and the cause, so a user can tell which file was meant.
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, folder));
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "it is a folder"));
}

TEST(InputScriptTest, AnUnreadableFileIsAnErrorWithTheSystemsReason) {
    TestWorld world;
    const std::string locked = world.dataFolder.Path("locked.txt");
    // The content is valid, so an empty script can only come from the permissions removed below.
    world.dataFolder.Plant("locked.txt", "0.1 key down p\n");
    ::chmod(locked.c_str(), 0);
    // A user such as root can read the file whatever its mode, and the case could not arise, so
    // the test is skipped.
    if (::access(locked.c_str(), R_OK) == 0) GTEST_SKIP() << "permissions do not bind this user";
    EXPECT_TRUE(InputScript::Load(locked).Events().empty());
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, std::strerror(EACCES)));
}

TEST(InputScriptTest, AScriptPastItsBoundIsRefusedNamingItAndItsSize) {
    TestWorld world;
    const std::string big = world.dataFolder.Path("big.txt");
    world.dataFolder.Plant("big.txt", "0.1 key down p\n");
    // Grows the file without writing its content out, to a single byte over the bound.
    std::filesystem::resize_file(big, InputScript::kMaxFileBytes + 1);
    struct Case {
        std::string path;
        // What the error must say about the size: an exact count for a regular file, but only that
        // it goes past the bound for a device without an end.
        std::string told;
    };
    // A device that never ends is read only as far as the bound.
    const Case cases[] = {{big, std::to_string(InputScript::kMaxFileBytes + 1) + " bytes"},
                          {"/dev/zero", "goes on past"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Both cases share one world, so the log is cleared to keep the first error out of the
        // second check.
        world.log.Clear();
        EXPECT_TRUE(InputScript::Load(c.path).Events().empty());
        EXPECT_TRUE(world.log.Contains(LogLevel::Error, c.path));
        EXPECT_TRUE(world.log.Contains(LogLevel::Error, c.told));
    }
    // Refusing the file must leave it as it was, neither cut short nor rewritten.
    EXPECT_EQ(std::filesystem::file_size(big), InputScript::kMaxFileBytes + 1);
}

} // namespace
