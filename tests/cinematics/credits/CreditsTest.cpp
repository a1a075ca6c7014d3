/*
 * Tests the rolling credits from the text file to the scene that follows, and a second controller
 * that scrolls a ready-made group. The first tests call the parsing, row and window functions
 * directly, without a world. The scene tests build a roll inside a hub, step it frame by frame,
 * and check the rows shown, the hold on the hero and the scene loaded at the end. Speeds and
 * heights are chosen so that distances per frame come out as simple numbers.
 */
#include "cinematics/credits/Credits.h"
#include "cinematics/credits/CreditsSceneController.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/SceneController.h"
#include "foundation/localization/TextAsset.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Corvane::Credits;
using Rows = Credits::Rows;

TEST(CreditsFileTest, RowsAndCellsDropTheEmptyOnesWhateverTheLineEnds) {
    // A row with no filled cell vanishes and a filled row loses only its empty cells, so ",Z,"
    // becomes one row with the single cell Z. Spaces are kept: " spaced " stays as it is.
    struct Case {
        const char* file;
        Rows rows;
    } cases[] = {
        {"X,Y\r\n\r\n,Z,\r\n", {{"X", "Y"}, {"Z"}}},
        {"X,Y\n\n,Z,\n", {{"X", "Y"}, {"Z"}}},
        {"X,Y\r\n,Z,", {{"X", "Y"}, {"Z"}}}, // the last row without its end
        {",,Name,", {{"Name"}}},
        {"", {}},
        {"\r\n,,\r\n\r\n", {}},
        {"Two words, spaced ,x", {{"Two words", " spaced ", "x"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Credits::Parse(c.file), c.rows) << c.file;
}

TEST(CreditsFileTest, KeysShowTaggedTranslationsAndNamesShowAsWritten) {
    const std::map<std::string, std::string> table{{"Credits_Art", "Art"}};
    auto lookup = [&table](const std::string& cell) {
        auto found = table.find(cell);
        // An empty answer means that the cell is no key. RowLine then shows the cell as written,
        // without tags, and joins the cells with " - ".
        return found == table.end() ? std::string() : found->second;
    };
    EXPECT_EQ(Credits::RowLine({"Credits_Art", "Lio Fenn", "Petra Sol"}, lookup),
              "<color=#dbb432><size=20>Art</size></color> - Lio Fenn - Petra Sol");
    EXPECT_EQ(Credits::RowLine({"Lio Fenn"}, lookup), "Lio Fenn");
}

// Every row passes through the window, which grows to the most rows at once, slides, and empties.
TEST(CreditsFileTest, TheWindowTakesEveryRowInAndLetsEveryRowOut) {
    struct Case {
        int rows;
        int maxLines;
    } cases[] = {{5, 3}, {2, 5}, {6, 6}, {1, 1}, {0, 4}};
    for (const Case& c : cases) {
        std::set<int> shown;
        int taken = 0;
        while (!Credits::RollIsOver(taken, c.maxLines, c.rows)) {
            ++taken;
            const Credits::Window window = Credits::WindowAfter(taken, c.maxLines, c.rows);
            EXPECT_LE(window.count, c.maxLines);
            for (int i = 0; i < window.count; ++i)
                shown.insert(window.first + i);
            // Stops the test if the roll never reports its end; without it the loop would run
            // forever.
            ASSERT_LT(taken, 1000);
        }
        // Rows are collected in a set because each may stay in the window for several steps. The
        // size matches only when no row is skipped and no index outside the file appears.
        EXPECT_EQ(static_cast<int>(shown.size()), c.rows) << c.rows << " rows, " << c.maxLines << " at once";
        // Five rows with three at once take eight steps: five bring rows in and three more let the
        // last ones out. With no rows the roll is over after one step instead of the four that the
        // sum would give.
        const int expectedTakes = c.rows == 0 ? 1 : c.rows + c.maxLines;
        EXPECT_EQ(taken, expectedTakes) << c.rows << " rows, " << c.maxLines << " at once";
    }
    // The last rows of the file are on screen together before they leave.
    const Credits::Window full = Credits::WindowAfter(6, 3, 6);
    // Six rows have been taken and three fit, so rows 0 to 2 are gone and the window starts at row
    // 3.
    EXPECT_EQ(full.first, 3);
    EXPECT_EQ(full.count, 3);
}

// The roll in a scene: the hub with its scene switcher, the title and the forest to end in.
class CreditsRollTest : public ::testing::Test {
protected:
    // Seven lines, one of them blank, give six rows; the doubled comma in the fourth line is an
    // empty cell that must not leave a gap in the text.
    static constexpr const char* File = "Credits_Title\r\nCredits_Code,Ines Varga,Olek Brand\r\n\r\n"
                                        "Mara Quill,,Tobin Ash\r\nCredits_Art,Lio Fenn\r\nAda Reed\r\n"
                                        "Credits_TheEnd\r\n";

    // Each destination builds one object named after its scene, so a test learns which scene was
    // loaded by looking for that object.
    void SetUp() override {
        for (const char* scene : {"000_CinematicMenu", "000_Forest"})
            world.runtime.Scenes().RegisterScene(
                scene, [scene](engine::Scene& built) { built.CreateObject(std::string("In ") + scene); });
    }

    Credits& StartRoll(const std::string& file) {
        world.runtime.BeginBuild(&world.TestScene());
        engine::Object& object = world.CreateObject("Roll");
        // The roll stays off until its text, file and sizes are set, so it cannot start with half
        // of them.
        object.SetActive(false);
        Credits& roll = object.AddComponent<Credits>();
        engine::Object& box = world.CreateObject("RollText");
        roll.textTrans = &box.AddComponent<engine::ui::RectTransform>();
        roll.text = &box.AddComponent<engine::ui::Text>();
        roll.creditsFile = std::make_shared<Localization::TextAsset>();
        roll.creditsFile->text = file;
        roll.lineHeight = 10.0f;
        roll.yDistance = 10.0f;
        roll.maxLinesOnScreen = 3;
        // At 60 frames a second this is about 10.17 units a frame, slightly more than the row
        // height of 10, so rounding cannot leave a frame short of a full row.
        roll.scrollSpeed = 610.0f; // one row a frame at 60 frames a second
        object.SetActive(true);
        world.runtime.EndBuild();
        return roll;
    }

    TestWorld world;
    // Must be declared before rig: the callback given to rig fills this pointer, and a later
    // declaration would set it back to null after the rig was built.
    SceneController* switcher = nullptr;
    HubRig rig{world, {}, [this](HubRig& built) {
                   switcher = &built.hub->GetObject().AddComponent<SceneController>();
                   built.hub->sceneController = switcher;
               }};
};

TEST_F(CreditsRollTest, EveryRowRollsThroughBeforeTheTitle) {
    Credits& roll = StartRoll(File);
    world.StepFrames(1);
    EXPECT_EQ(roll.creditLines.size(), 6u);
    // Three lines at once, each 10 high, make the box 30 high.
    EXPECT_FLOAT_EQ(roll.textTrans->sizeDelta.y, 30.0f);
    EXPECT_TRUE(rig.hero->IsHeld(Credits::HeroKey));
    std::set<std::string> seen;
    // The text is read before each step. A row stays for up to three steps and one row moves per
    // frame, so none slips by between two readings. Thirty frames are well above the nine needed.
    for (int frame = 0; frame < 30 && !roll.Ended(); ++frame) {
        const std::string& text = roll.text->text;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            // The last line has no line break after it, so it runs to the end of the text.
            if (end == std::string::npos) end = text.size();
            seen.insert(text.substr(start, end - start));
            start = end + 1;
        }
        world.StepFrames(1);
    }
    ASSERT_TRUE(roll.Ended());
    for (const char* line :
         {"Credits_Title", "Credits_Code - Ines Varga - Olek Brand", "Mara Quill - Tobin Ash",
          "Credits_Art - Lio Fenn", "Ada Reed", "Credits_TheEnd"})
        EXPECT_TRUE(seen.count(line)) << line << " never rolled";
    EXPECT_EQ(roll.linesDisplayed, 9) << "six rows and three at once";
    EXPECT_FALSE(rig.hero->IsHeld(Credits::HeroKey));
    world.StepSeconds(2.0f);
    EXPECT_NE(engine::FindObject("In 000_CinematicMenu"), nullptr);
}

TEST_F(CreditsRollTest, AfterTheFinalBattleTheRollEndsInTheForestAtItsSpot) {
    rig.hub->creditsAfterBossFight = true;
    Credits& roll = StartRoll("Ada Reed\r\n");
    // One row and a window of three need four steps, so eight frames leave some to spare.
    world.StepFrames(8);
    ASSERT_TRUE(roll.Ended());
    world.StepSeconds(2.0f);
    EXPECT_NE(engine::FindObject("In 000_Forest"), nullptr);
    const engine::Vector3 at = rig.hero->GetObject().transform.Position();
    EXPECT_NEAR(at.x, -20.62f, 1e-3f);
    EXPECT_NEAR(at.y, -36.43f, 1e-3f);
    EXPECT_TRUE(rig.hub->creditsAfterBossFight) << "the forest's epilogue clears it";
}

TEST_F(CreditsRollTest, AnEmptyFileEndsAtTheFirstStep) {
    Credits& roll = StartRoll("\r\n\r\n");
    world.StepFrames(2);
    EXPECT_TRUE(roll.Ended());
    // The same rule as for zero rows in the window test: one step is taken and the roll is over.
    EXPECT_EQ(roll.linesDisplayed, 1);
}

TEST(CreditsSceneControllerTest, TogglingTwiceGivesBackTheFirstSpeed) {
    TestWorld world;
    CreditsSceneController& credits = world.Spawn<CreditsSceneController>();
    credits.initialSpeed = 50.0f;
    credits.maxSpeed = 400.0f;
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(credits.currentSpeed, 50.0f);
    credits.ToggleSpeed();
    EXPECT_FLOAT_EQ(credits.currentSpeed, 400.0f);
    credits.ToggleSpeed();
    EXPECT_FLOAT_EQ(credits.currentSpeed, 50.0f);
}

TEST(CreditsSceneControllerTest, TheGroupScrollsToItsEndAndTheCreditsEnd) {
    TestWorld world;
    world.runtime.BeginBuild(&world.TestScene());
    engine::Object& object = world.CreateObject("Credits");
    object.SetActive(false);
    CreditsSceneController& credits = object.AddComponent<CreditsSceneController>();
    engine::ui::RectTransform& group = world.CreateObject("Group").AddComponent<engine::ui::RectTransform>();
    credits.credistGroupRectTransform = &group;
    // 600 units a second is 10 units a frame at 60 frames a second, so the group needs about ten
    // frames to its end; the half second below gives it thirty.
    credits.initialSpeed = 600.0f;
    credits.finalYPosition = 100.0f;
    object.SetActive(true);
    world.runtime.EndBuild();
    world.StepSeconds(0.5f);
    // It stops within ten units of the end, and never past it.
    EXPECT_GE(group.anchoredPosition.y, 90.0f);
    EXPECT_LE(group.anchoredPosition.y, 100.0f);
    // Reaching the end position does not end the credits at once: the group rests there first, and
    // 5.1 more seconds are enough for that pause.
    EXPECT_FALSE(credits.Ended());
    world.StepSeconds(5.1f);
    EXPECT_TRUE(credits.Ended());
}

} // namespace
