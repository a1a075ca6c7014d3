/*
 * Drives the name-entry window by its public calls: letters go in one at a time, and saving writes
 * a record that is read back from the slot's path. The fixture gives the window its new-game
 * template and its section before setting it up for slot 2; a test that needs another slot or
 * length calls SetUpWindow again.
 */
#include "screens/InputNameController.h"
#include "engine/core/Object.h"
#include "foundation/save/DefaultSavedata.h"
#include "foundation/save/SerializationManager.h"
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
    // The purse was filled with 50 beforehand, so zero here shows that saving resets the hero's
    // coins as well.
    EXPECT_EQ(hero.coins(), 0);
    std::shared_ptr<SaveData> written = SerializationManager::Load(SerializationManager::GetSavePath(2));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->PlayerName, "Zad");
    EXPECT_EQ(written->PlayerSlot, 2);
}

TEST_F(InputNameControllerTest, AnEmptyNameShakesTheSectionAndWritesNothing) {
    window.SaveName();
    // At 0.3 s the section must be away from its rest place, and by 1.3 s back at x = 0, so the
    // shake has to end within that time.
    world.StepSeconds(0.3f);
    EXPECT_NE(section.transform.LocalPosition().x, 0.0f);
    world.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(section.transform.LocalPosition().x, 0.0f);
    EXPECT_FALSE(SerializationManager::Load(SerializationManager::GetSavePath(2)));
    EXPECT_EQ(newGame->save.PlayerName, "");
}

TEST_F(InputNameControllerTest, TheNameStopsAtItsLengthAndDeletesFromTheEnd) {
    window.maxLetters = 4;
    window.SetUpWindow(1);
    // With four spaces the "g" of "Zadig" is dropped; deleting then takes the "i", and "k" fills
    // the freed space, giving "Zadk".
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

} // namespace
