#include "screens/name/InputNameController.h"
#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/save/DefaultSavedata.h"
#include "foundation/save/SerializationManager.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h"
#include "player/PlayerController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class InputNameControllerTest : public ::testing::Test {
protected:
    TestWorld world;
    std::shared_ptr<DefaultSavedata> newGame = std::make_shared<DefaultSavedata>();
    engine::Object& section = world.CreateObject("NameSection");
    InputNameController& window = world.Spawn<InputNameController>();

    void SetUp() override {
        window.defaultSavedata = newGame;
        window.nameSection = &section.transform;
        window.SetUpWindow(2);
    }
    void Type(std::string_view text) {
        for (char c : text)
            window.AddLetter(std::string(1, c));
    }
};

TEST_F(InputNameControllerTest, SavingANameWritesTheTemplateAsTheSlotFile) {
    PlayerController& hero = world.Spawn<PlayerController>();
    hero.coins(50);
    Type("Zad");
    window.SaveName();
    EXPECT_EQ(newGame->save.PlayerName, "Zad"); // the template itself, not a copy
    EXPECT_EQ(newGame->save.PlayerSlot, 2);
    EXPECT_EQ(hero.coins(), 0);
    std::shared_ptr<SaveData> written = SerializationManager::Load(SerializationManager::GetSavePath(2));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->PlayerName, "Zad");
    EXPECT_EQ(written->PlayerSlot, 2);
}

TEST_F(InputNameControllerTest, AnEmptyNameShakesTheSectionAndWritesNothing) {
    window.SaveName();
    world.StepSeconds(0.3f);
    EXPECT_NE(section.transform.LocalPosition().x, 0.0f);
    world.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(section.transform.LocalPosition().x, 0.0f);
    EXPECT_FALSE(SerializationManager::Load(SerializationManager::GetSavePath(2)));
    EXPECT_EQ(newGame->save.PlayerName, "");
}

TEST_F(InputNameControllerTest, TwoQuickEmptyPressesLeaveTheRowWhereItWas) {
    window.SaveName();
    world.StepSeconds(0.3f);
    window.SaveName(); // within the first shake
    world.StepSeconds(0.5f);
    EXPECT_NE(section.transform.LocalPosition().x, 0.0f) << "the second press shakes too";
    world.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(section.transform.LocalPosition().x, 0.0f);
}

TEST_F(InputNameControllerTest, TheNameStopsAtItsLengthAndDeletesFromTheEnd) {
    window.maxLetters = 4;
    window.SetUpWindow(1);
    Type("Zadig");
    EXPECT_EQ(window.Name(), "Zadi");
    window.DeleteLetter();
    window.AddLetter("k");
    EXPECT_EQ(window.Name(), "Zadk");
    window.AddLetter("\xff");
    EXPECT_EQ(window.Name(), "Zadk");
}

TEST_F(InputNameControllerTest, SettingUpAgainEmptiesTheSpacesButKeepsTheKeyboard) {
    Type("Ab");
    const size_t keys = window.KeyboardLetters().size();
    ASSERT_GT(keys, 0u);
    window.SetUpWindow(3);
    EXPECT_EQ(window.Name(), "");
    EXPECT_EQ(window.KeyboardLetters().size(), keys);
}

TEST_F(InputNameControllerTest, ASlotBelowOneIsRefused) {
    window.SetUpWindow(0);
    Type("Zad");
    window.SaveName();
    EXPECT_TRUE(world.log.Contains("slot 0"));
    EXPECT_FALSE(SerializationManager::Load(SerializationManager::GetSavePath(0)));
}

// Typed text: the real keyboard fills the same letter spaces as the on-screen one.
class InputNameTypingTest : public InputNameControllerTest {
protected:
    engine::InputInjector inject{world.runtime};

    void TypeOnKeyboard(const std::string& text) {
        inject.TypeText(text);
        world.StepFrames(1);
    }
    void Tap(engine::Key key) {
        inject.PressKey(key);
        world.StepFrames(1);
        inject.ReleaseKey(key);
        world.StepFrames(1);
    }
};

TEST_F(InputNameTypingTest, TypedCharactersBecomeLetters) {
    struct Case {
        const char* typed;
        const char* name;
    };
    const Case cases[] = {
        {"Zad", "Zad"},
        {"Z a\td\n", "Zad"},               // blanks and controls are no letters
        {"Zo\xc3\xab", "Zo\xc3\xab"},      // one letter space per character, not per byte
        {"Zadig the brave", "Zadigthebr"}, // ten letter spaces
    };
    for (const Case& c : cases) {
        window.SetUpWindow(2);
        TypeOnKeyboard(c.typed);
        EXPECT_EQ(window.Name(), c.name) << "typed \"" << c.typed << "\"";
    }
    window.SetUpWindow(2);
    TypeOnKeyboard("Zo\xc3\xab");
    EXPECT_EQ(window.LetterSpaces()[2], "\xc3\xab");
}

TEST_F(InputNameTypingTest, BackspaceDeletesAndEnterPressesTheSaveButton) {
    engine::Object& buttonObject = world.CreateObject("SaveNameButton");
    buttonObject.AddComponent<engine::ui::RectTransform>();
    engine::ui::Button& save = buttonObject.AddComponent<engine::ui::Button>();
    int presses = 0;
    save.onClick.AddListener([&] {
        ++presses;
        window.SaveName();
    });
    window.saveButton = engine::Ref<engine::ui::Button>(&save);

    engine::ui::Text& shown = world.CreateObject("NameLetters").AddComponent<engine::ui::Text>();
    window.nameText = engine::Ref<engine::ui::Text>(&shown);
    window.maxLetters = 5;
    window.SetUpWindow(2);
    EXPECT_EQ(shown.text, "_____");
    TypeOnKeyboard("Zadd");
    Tap(engine::Key::Backspace);
    EXPECT_EQ(window.Name(), "Zad");
    EXPECT_EQ(shown.text, "Zad__");
    Tap(engine::Key::Enter);
    EXPECT_EQ(presses, 1);
    std::shared_ptr<SaveData> written = SerializationManager::Load(SerializationManager::GetSavePath(2));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->PlayerName, "Zad");

    // Saved: the window takes no more typing until it is set up again.
    TypeOnKeyboard("x");
    Tap(engine::Key::Enter);
    EXPECT_EQ(window.Name(), "Zad");
    EXPECT_EQ(presses, 1);
}

TEST_F(InputNameTypingTest, AClosedWindowIgnoresTheKeyboard) {
    engine::Object& root = world.CreateObject("NameWindow");
    root.AddComponent<engine::ui::RectTransform>();
    engine::Object& panel = root.CreateChild("Panel");
    WindowManager& manager = root.AddComponent<WindowManager>();
    manager.window = engine::Ref<TweenUtilities>(&panel.AddComponent<TweenUtilities>());
    window.window = engine::Ref<WindowManager>(&manager);
    world.StepFrames(1);

    TypeOnKeyboard("Zad");
    EXPECT_EQ(window.Name(), "") << "set up but not open";
    manager.OpenWindow();
    TypeOnKeyboard("Zad");
    EXPECT_EQ(window.Name(), "Zad");
    manager.CloseWindow();
    TypeOnKeyboard("ig");
    Tap(engine::Key::Backspace);
    EXPECT_EQ(window.Name(), "Zad");
}

} // namespace
