/*
 * Checks how TextTranslate fills its texts from the language database: at its start, when the
 * language event fires, and when TranslateTexts is called directly. The fixture puts the component
 * and two texts on one panel, one text in the plain slot and one in the styled slot, whose font
 * also follows the language. Changing a key and translating are separate steps, and several tests
 * rest on that.
 */
#include "foundation/localization/TextTranslate.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LanguagesControllerWindow.h"
#include "tests/foundation/localization/LocalizationRig.h"
#include <gtest/gtest.h>

namespace {

class TextTranslateTest : public ::testing::Test {
protected:
    LocalizationRig rig;
    engine::Object& panel = rig.world.CreateObject("Panel");
    engine::ui::Text& plain = panel.CreateChild("Plain").AddComponent<engine::ui::Text>();
    engine::ui::Text& styled = panel.CreateChild("Styled").AddComponent<engine::ui::Text>();
    TextTranslate& translate = panel.AddComponent<TextTranslate>();

    void SetUp() override {
        styled.font = "Outline";
        // Entry 0 shows title in the plain text and entry 1 shows play in the styled one; the
        // tests refer to them by these positions.
        translate.translatableObjects = {{&plain, nullptr, "title"}, {nullptr, &styled, "play"}};
    }
    // Does without a window what a choice there leads to. The event must come last: its listeners
    // translate at once, so the store and the database have to hold Spanish by then.
    void ChooseSpanish() {
        engine::KeyValueStore::SetInt("DefaultLanguage", 1);
        engine::KeyValueStore::SetInt("SelectedLanguage", 1);
        rig.database->UpdateLaguage();
        LanguagesControllerWindow::OnLenguajeChanged.Invoke();
    }
};

TEST_F(TextTranslateTest, TranslatesOnStartAndRefreshesTextsAndFontsOnALanguageChange) {
    rig.world.StepFrames(1);
    EXPECT_EQ(plain.text, "Hello");
    EXPECT_EQ(styled.text, "Play");
    EXPECT_EQ(styled.font, "Outline");
    ChooseSpanish();
    EXPECT_EQ(plain.text, "Hola");
    EXPECT_EQ(styled.text, "Jugar");
    EXPECT_EQ(styled.font, "EsOutline");
    EXPECT_FALSE(styled.enableKerning);
    EXPECT_EQ(plain.font, "Default"); // a plain text keeps its font
}

TEST_F(TextTranslateTest, ForcedDefaultLanguageIgnoresTheChoice) {
    // Set before the first frame, so that the flag is already in force when the component first
    // translates.
    translate.forceDefaultLanguageForThisText = true;
    rig.world.StepFrames(1);
    ChooseSpanish();
    EXPECT_EQ(plain.text, "Hello");
}

TEST_F(TextTranslateTest, KeyChangesShowOnlyAtTheNextTranslation) {
    rig.world.StepFrames(1);
    translate.ChangeKeyAt0("play");
    EXPECT_EQ(plain.text, "Hello");
    translate.ChangeKeyAt(1, "title");
    EXPECT_EQ(styled.text, "Play");
    // Entry 0 now holds play and entry 1 title, so the two English texts swap places.
    translate.TranslateTexts();
    EXPECT_EQ(plain.text, "Play");
    EXPECT_EQ(styled.text, "Hello");
}

TEST_F(TextTranslateTest, KeyOutsideTheEntriesIsRefusedWithAWarning) {
    // With two entries the valid positions are 0 and 1; 2 is the first one past the end and -1 the
    // first one below.
    for (int index : {2, -1, 100}) {
        translate.ChangeKeyAt(index, "title");
        EXPECT_TRUE(
            rig.world.log.Contains(engine::LogLevel::Warning, "has no entry " + std::to_string(index)));
    }
    ASSERT_EQ(translate.translatableObjects.size(), 2u);
    EXPECT_EQ(translate.translatableObjects[0].dbkey, "title");
    EXPECT_EQ(translate.translatableObjects[1].dbkey, "play");

    TextTranslate& empty = rig.world.CreateObject("Empty").AddComponent<TextTranslate>();
    empty.ChangeKeyAt0("title"); // nothing to change, nothing to fear
    EXPECT_TRUE(empty.translatableObjects.empty());
}

TEST_F(TextTranslateTest, EntryWithoutKeyWarnsOnceAndChangesNeither) {
    plain.text = "authored";
    styled.text = "authored too";
    // Both texts share one entry, so a count of 1 shows that the warning is given per entry and
    // not per text.
    translate.translatableObjects = {{&plain, &styled, ""}};
    translate.TranslateTexts();
    EXPECT_EQ(plain.text, "authored");
    EXPECT_EQ(styled.text, "authored too");
    EXPECT_EQ(rig.world.log.Count("There is no key for "), 1);
    EXPECT_TRUE(rig.world.log.Contains(engine::LogLevel::Warning, "There is no key for Plain"));
}

TEST_F(TextTranslateTest, DestroyedTextsLeaveTheLanguageEvent) {
    rig.world.StepFrames(1);
    engine::Destroy(panel);
    // Lets the destruction finish before the event fires.
    rig.world.StepFrames(1);
    ChooseSpanish(); // would touch freed texts if still subscribed (ASan)
    SUCCEED();
}

} // namespace
