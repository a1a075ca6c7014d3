#include "screens/name/InputNameController.h"
#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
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
    // The window's panel, closed, with the tweens that open and close it.
    WindowManager& AddPanel() {
        engine::Object& root = world.CreateObject("NameWindow");
        root.AddComponent<engine::ui::RectTransform>();
        engine::Object& panel = root.CreateChild("Panel");
        WindowManager& manager = root.AddComponent<WindowManager>();
        manager.window = engine::Ref<TweenUtilities>(&panel.AddComponent<TweenUtilities>());
        window.window = engine::Ref<WindowManager>(&manager);
        return manager;
    }
};

TEST_F(InputNameControllerTest, SavingANameWritesACopyOfTheTemplateAsTheSlotFile) {
    PlayerController& hero = world.Spawn<PlayerController>();
    hero.coins(50);
    newGame->save.version = "template";
    Type("Zad");
    window.SaveName();
    // The template is the same for the next new game: only the file holds the name and the slot.
    EXPECT_EQ(newGame->save.PlayerName, "");
    EXPECT_EQ(newGame->save.PlayerSlot, 0);
    EXPECT_EQ(newGame->save.version, "template");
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

// The cursor never passes the last of the 12 spaces: further keys overwrite it, and an erase there
// clears it and stays.
TEST_F(InputNameControllerTest, TypingAndErasingAtTheTwelveSpaceLimit) {
    struct Case {
        const char* typed;
        int erases;
        const char* name;
        int cursor;
    };
    const Case cases[] = {
        {"", 0, "", 0},
        {"", 1, "", 0}, // an erase on an empty name keeps the cursor at 0
        {"Zad", 1, "Za", 2},
        {"ABCDEFGHIJKL", 0, "ABCDEFGHIJKL", 11},  // full: the cursor waits on the last space
        {"ABCDEFGHIJKLM", 0, "ABCDEFGHIJKM", 11}, // the 13th letter overwrites the 12th
        {"ABCDEFGHIJKL", 1, "ABCDEFGHIJK", 11},   // the last letter goes, the cursor stays
        {"ABCDEFGHIJKL", 2, "ABCDEFGHIJ", 10},    // then the 11th
        {"ABCDEFGHIJKL", 14, "", 0},
    };
    for (const Case& c : cases) {
        window.SetUpWindow(1);
        Type(c.typed);
        for (int i = 0; i < c.erases; ++i)
            window.EraseLetter();
        EXPECT_EQ(window.Name(), c.name) << "typed \"" << c.typed << "\", " << c.erases << " erases";
        EXPECT_EQ(window.CurrentLetterIndex(), c.cursor)
            << "typed \"" << c.typed << "\", " << c.erases << " erases";
    }
    ASSERT_EQ(window.LetterSpaces().size(), 12u);
    window.SetUpWindow(1);
    window.AddLetter(61); // the last label, "0"
    window.AddLetter(62); // no such key
    window.AddLetter("\xff");
    window.AddLetter("-");
    EXPECT_EQ(window.Name(), "0");
}

// A slot file that cannot be written is no success: the window stays open with the name typed, an
// error shows, and the template is left as it was.
TEST_F(InputNameControllerTest, AFailedSaveKeepsTheWindowOpen) {
    WindowManager& manager = AddPanel();
    engine::ui::Text& error = world.CreateObject("NameError").AddComponent<engine::ui::Text>();
    window.errorText = engine::Ref<engine::ui::Text>(&error);
    world.StepFrames(1);
    manager.OpenWindow();
    window.SetUpWindow(2);
    EXPECT_FALSE(error.GetObject().ActiveSelf());

    newGame->save.isDebugData = true; // a record the writer refuses
    Type("Zad");
    window.SaveName();
    EXPECT_TRUE(manager.isItOpen);
    EXPECT_TRUE(window.IsTyping());
    EXPECT_EQ(window.Name(), "Zad");
    EXPECT_TRUE(error.GetObject().ActiveSelf());
    EXPECT_TRUE(world.log.Contains("could not be written to slot 2"));
    EXPECT_EQ(newGame->save.PlayerName, "");
    EXPECT_FALSE(SerializationManager::Load(SerializationManager::GetSavePath(2)));

    newGame->save.isDebugData = false; // the retry writes and closes
    window.SaveName();
    EXPECT_FALSE(manager.isItOpen);
    EXPECT_FALSE(error.GetObject().ActiveSelf());
    ASSERT_TRUE(SerializationManager::Load(SerializationManager::GetSavePath(2)));
}

// Cancelling empties the spaces and closes the window through the hub, which brings the pause
// and bag buttons back.
TEST_F(InputNameControllerTest, CancellingClearsTheNameAndClosesThroughTheHub) {
    GameController& hub = world.Spawn<GameController>();
    WindowManager& manager = AddPanel();
    hub.inputNameController = engine::Ref<InputNameController>(&window);
    world.StepFrames(1);
    manager.OpenWindow();
    Type("Zad");
    window.CloseWindow();
    EXPECT_EQ(window.Name(), "");
    EXPECT_EQ(window.CurrentLetterIndex(), 0);
    EXPECT_FALSE(manager.isItOpen);
    EXPECT_FALSE(window.IsTyping());
    EXPECT_FALSE(SerializationManager::Load(SerializationManager::GetSavePath(2)));
}

// The key grid: rows of 11, the erase key under the last columns of row 4 and right of "0", the
// confirm key under the last row.
TEST_F(InputNameControllerTest, TheKeyGridLeadsToTheEraseAndConfirmKeys) {
    using N = InputNameController;
    struct Case {
        const char* label;
        int key;
        N::KeyNeighbours around;
    };
    const Case cases[] = {
        {"A", 0, {N::NoKey, 11, N::NoKey, 1}},
        {"K", 10, {N::NoKey, 21, 9, N::NoKey}},
        {"L", 11, {0, 22, N::NoKey, 12}},
        {"s", 44, {33, 55, N::NoKey, 45}},
        {"y", 50, {39, 61, 49, 51}},
        {"z", 51, {40, N::EraseKey, 50, 52}},
        {"3", 54, {43, N::EraseKey, 53, N::NoKey}},
        {"4", 55, {44, N::OkKey, N::NoKey, 56}},
        {"0", 61, {50, N::OkKey, 60, N::EraseKey}},
    };
    for (const Case& c : cases) {
        const N::KeyNeighbours got = N::NeighboursOf(c.key, 62);
        EXPECT_EQ(got.up, c.around.up) << c.label;
        EXPECT_EQ(got.down, c.around.down) << c.label;
        EXPECT_EQ(got.left, c.around.left) << c.label;
        EXPECT_EQ(got.right, c.around.right) << c.label;
    }
    // A short keyboard leaves out the neighbours it lacks.
    EXPECT_EQ(N::NeighboursOf(30, 40).down, N::NoKey);
    EXPECT_EQ(N::NeighboursOf(39, 40).right, N::NoKey);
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
        {"Z a\td\n", "Zad"},                 // blanks and controls are no letters
        {"Zo\xc3\xab", "Zo"},                // only the keyboard's own letters enter a name
        {"Zadig the brave", "Zadigthebrae"}, // twelve letter spaces, the last one overwritten
        {"../a;b", "ab"},
    };
    for (const Case& c : cases) {
        window.SetUpWindow(2);
        TypeOnKeyboard(c.typed);
        EXPECT_EQ(window.Name(), c.name) << "typed \"" << c.typed << "\"";
    }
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
    window.maxNameCharacters = 5;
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
    WindowManager& manager = AddPanel();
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
