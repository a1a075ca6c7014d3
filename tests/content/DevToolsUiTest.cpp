/*
 * Drives the developer window the way its user would: typing into the guide fields, searching the
 * item grid and moving between controls by direction. The fixture boots the game from the reset
 * scene as a development build, waits for the title and opens the window before each test. The
 * current save and the release-build override are shared beyond one test, so they are set before
 * the boot and put back afterwards. Fields are looked up by object name, and grid buttons are
 * turned into items through the hub's shared item list.
 */
#include "content/ContentPack.h"
#include "content/names/WorldScenes.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "items/catalogue/ItemData.h"
#include "items/catalogue/ItemDataSaveController.h"
#include "screens/dev/DevWindowController.h"
#include "screens/dev/ItemDevButton.h"
#include "tests/support/TestWorld.h"
#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// Takes its argument by value and returns the changed copy. The character passes through unsigned
// char because std::tolower is undefined for negative values other than EOF.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The hub built by the boot as a development build, the developer window open over the title.
class DevToolsUiTest : public ::testing::Test {
protected:
    DevToolsUiTest() { content::RegisterContent(world.runtime); }
    void SetUp() override {
        SaveData::current(nullptr);
        // Set before the reset scene loads, because the boot is what must see a development build.
        engine::Application::SetReleaseBuildForTests(false);
        world.runtime.Scenes().LoadScene(content::ResetScene);
        // Steps at most six seconds of game time and stops as soon as the title is the active
        // scene. Running out of time fails nothing here; the search for the window that follows is
        // the first check.
        for (float t = 0.0f; t < 6.0f && world.runtime.Scenes().ActiveScene()->Name() != content::TitleScene;
             t += world.frameSeconds)
            world.Step(world.frameSeconds);
        tools = world.runtime.FindObjectOfType<DevWindowController>(true);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use tools
        // without checking it again.
        ASSERT_NE(tools, nullptr);
        tools->OpenDevWindow();
        world.StepFrames(2);
    }
    void TearDown() override {
        // An empty optional takes the override away again, where false would leave it in force for
        // later tests.
        engine::Application::SetReleaseBuildForTests(std::nullopt);
        SaveData::current(nullptr);
    }

    // Returns the first field with that name, inactive ones included, or null, which callers must
    // check.
    engine::ui::InputField* Field(const char* name) {
        for (engine::ui::InputField* field : world.runtime.FindObjectsOfType<engine::ui::InputField>(true))
            if (field->GetObject().name == name) return field;
        return nullptr;
    }
    // Turns each button found into the item at its index in the hub's list. An index outside the
    // list is dropped: with five items, -1 and 5 are both skipped. Without a hub or a list the
    // result is empty.
    std::vector<const ItemData*> ShownItems() {
        std::vector<const ItemData*> shown;
        HubWorld* hub = HubWorld::Current();
        auto items = hub ? hub->SharedItems() : nullptr;
        for (ItemDevButton* button : world.runtime.FindObjectsOfType<ItemDevButton>())
            if (items && button->index >= 0 && button->index < static_cast<int>(items->Items.size()))
                shown.push_back(items->Items[static_cast<std::size_t>(button->index)].get());
        return shown;
    }
    static void Enter(engine::ui::InputField& field, const std::string& text) {
        field.ActivateInputField();
        // Emptied first, so that text left in the field cannot become part of the submitted value.
        field.SetText("");
        field.Type(text);
        field.Submit();
    }

    TestWorld world;
    DevWindowController* tools = nullptr;
};

TEST_F(DevToolsUiTest, TheGuideFieldsWriteTheirIndexIntoTheSaveOnEnter) {
    // Both records start with the same value, so a field that wrote to the wrong one, or to both,
    // would show. The second entry is 11 rather than 07 for the same reason.
    SaveData::current().CoronyaEventIndex = "02";
    SaveData::current().CoronyaMirrorEvent = "02";
    engine::ui::InputField* event = Field("CoronyaInputEventIndex");
    engine::ui::InputField* mirror = Field("CoronyaInputMirrorIndex");
    ASSERT_TRUE(event && mirror);
    event->ActivateInputField();
    ASSERT_TRUE(event->IsFocused()) << "the field is live in the open window";
    event->Type("07");
    EXPECT_EQ(SaveData::current().CoronyaEventIndex, "02") << "typing alone changes no save";
    event->Submit();
    EXPECT_EQ(SaveData::current().CoronyaEventIndex, "07");
    EXPECT_EQ(SaveData::current().CoronyaMirrorEvent, "02") << "each field has its own record";
    Enter(*mirror, "11");
    EXPECT_EQ(SaveData::current().CoronyaMirrorEvent, "11");
    EXPECT_EQ(SaveData::current().CoronyaEventIndex, "07");
}

TEST_F(DevToolsUiTest, TheItemSearchShowsOnlyMatchingItemsAndAFewAtATime) {
    engine::ui::InputField* search = Field("ItemSearch");
    ASSERT_NE(search, nullptr);
    // Hidden buttons count here as well. More than 12 are needed, or the grid's limit of 12 would
    // not be put to the test.
    const std::size_t all = world.runtime.FindObjectsOfType<ItemDevButton>(true).size();
    ASSERT_GT(all, 12u) << "a button for every pictured item of the database";
    EXPECT_EQ(ShownItems().size(), 12u) << "the grid shows two rows";
    const struct {
        const char* text;
        const char* wanted; // held by every shown item's name, asset name or shop quest
    } cases[] = {{"ROSE", "rose"}, {"fl", "fl"}, {"zzz", nullptr}};
    // Typing ROSE while looking for rose shows that the search ignores case; a null wanted text
    // means that no item may be shown. The search must act on the text change itself, as nothing
    // is submitted and no frame is stepped.
    for (const auto& c : cases) {
        search->SetText(c.text);
        const std::vector<const ItemData*> shown = ShownItems();
        if (!c.wanted) {
            EXPECT_TRUE(shown.empty()) << c.text;
            continue;
        }
        EXPECT_FALSE(shown.empty()) << c.text;
        EXPECT_LE(shown.size(), 12u) << c.text;
        // The bar between the names keeps a match from running across two of them: a name ending
        // in f followed by one starting with l does not pass for "fl".
        for (const ItemData* item : shown)
            EXPECT_TRUE(
                Lower(item->name + "|" + item->Resource::name + "|" + item->shopQuestName).find(c.wanted) !=
                std::string::npos)
                << c.text << ": " << item->name;
    }
    search->SetText("");
    EXPECT_EQ(ShownItems().size(), 12u) << "an empty search shows the first items again";
}

TEST_F(DevToolsUiTest, TheKeysReachEveryControlOfTheWindowFromItsStart) {
    engine::Object* frame = tools->GetObject().Parent();
    ASSERT_NE(frame, nullptr);
    std::set<const engine::ui::Selectable*> wanted;
    for (engine::ui::Selectable* control : frame->GetComponentsInChildren<engine::ui::Selectable>())
        if (control->navigation.mode != engine::ui::NavigationMode::None) wanted.insert(control);
    // A lower bound, so the test cannot pass merely because hardly any controls were collected.
    ASSERT_GE(wanted.size(), 20u);
    std::vector<const engine::ui::Selectable*> todo;
    for (const engine::ui::Selectable* control : wanted)
        if (control->GetObject().name == "Chapter2Button") todo.push_back(control);
    ASSERT_EQ(todo.size(), 1u);
    std::set<const engine::ui::Selectable*> reached;
    // Follows the four directions from the start button until no new control turns up. The insert
    // reports false for a control already visited, which ends loops such as two buttons that point
    // at each other. The walk may pass through controls that are not in wanted.
    while (!todo.empty()) {
        const engine::ui::Selectable* at = todo.back();
        todo.pop_back();
        if (!reached.insert(at).second) continue;
        for (engine::ui::MoveDirection way :
             {engine::ui::MoveDirection::Up, engine::ui::MoveDirection::Down, engine::ui::MoveDirection::Left,
              engine::ui::MoveDirection::Right})
            if (const engine::ui::Selectable* next = at->FindSelectable(way)) todo.push_back(next);
    }
    for (const engine::ui::Selectable* control : wanted)
        EXPECT_TRUE(reached.count(control)) << control->GetObject().name << " is out of the keys' reach";
    // Checked by name too, because a field with navigation switched off would be missing from
    // wanted and the loop above would not notice it.
    for (const char* field : {"ItemSearch", "CoronyaInputEventIndex", "CoronyaInputMirrorIndex"})
        EXPECT_TRUE(Field(field) && reached.count(Field(field))) << field;
}

} // namespace
