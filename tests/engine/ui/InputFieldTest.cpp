/*
 * Exercises a text field from click to submit: who receives typing, what is shown, when an edit
 * ends, and which bytes may enter the text. The fixture wires one field to a text and a
 * placeholder and records the submit and end-edit callbacks in separate lists, so a test can tell
 * an edit that was submitted from one that merely ended. Keys and typed text are injected
 * separately, and both are handled when a frame runs. The last test calls the cleaning function
 * directly, without a world.
 */
#include "engine/ui/InputField.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestWorld.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

class InputFieldTest : public ::testing::Test {
protected:
    // Text and placeholder are children of the field's object and must be assigned before use, as
    // the field is handed them rather than finding them here. One frame runs at the end, so each
    // test begins with a field that has already been through an update.
    InputFieldTest() {
        RectTransform& rect = ui.AddRect("Field", {400, 300}, {300, 60});
        rect.GetObject().AddComponent<Image>();
        field = &rect.GetObject().AddComponent<InputField>();
        Object& shown = rect.GetObject().CreateChild("Text");
        shown.AddComponent<RectTransform>();
        text = &shown.AddComponent<Text>();
        Object& hint = rect.GetObject().CreateChild("Placeholder");
        hint.AddComponent<RectTransform>();
        placeholder = &hint.AddComponent<Text>();
        field->textComponent = text;
        field->placeholder = placeholder;
        field->caretBlinkRate = 0.0f; // the caret stays on, so what shows is known
        field->onSubmit.AddListener([this](const std::string& v) { submitted.push_back(v); });
        field->onEndEdit.AddListener([this](const std::string& v) { ended.push_back(v); });
        ui.world.StepFrames(1);
    }

    // Press and release fall in separate frames, so the field sees the button held for a frame, as
    // with a real click.
    void Click(Vector2 at) {
        ui.inject.PressPointer(at);
        ui.world.StepFrames(1);
        ui.inject.ReleasePointer(at);
        ui.world.StepFrames(1);
    }
    void Tap(Key key) {
        ui.inject.PressKey(key);
        ui.world.StepFrames(1);
        ui.inject.ReleaseKey(key);
        ui.world.StepFrames(1);
    }
    // Injects characters only, with no key press, so key bindings play no part.
    void Type(const std::string& utf8) {
        ui.inject.TypeText(utf8);
        ui.world.StepFrames(1);
    }

    UiTestWorld ui;
    InputField* field = nullptr;
    Text* text = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> submitted;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, AClickTakesTheTypingAndEnterSubmitsOnce) {
    Type("ignored");
    EXPECT_EQ(field->GetText(), "") << "a field nobody clicked takes no typing";
    EXPECT_TRUE(placeholder->GetObject().ActiveSelf());

    Click({400, 300});
    ASSERT_TRUE(field->IsFocused());
    EXPECT_FALSE(placeholder->GetObject().ActiveSelf());
    Type("Ro");
    // The last two bytes form one UTF-8 character. Backspace must remove both: taking one byte
    // would leave a broken sequence instead of "Rose".
    Type("se\xC3\xA1");
    EXPECT_EQ(field->GetText(), "Rose\xC3\xA1");
    EXPECT_EQ(text->text, "Rose\xC3\xA1|") << "the caret follows the text";
    Tap(Key::Backspace);
    EXPECT_EQ(field->GetText(), "Rose") << "backspace takes the whole last character";

    Tap(Key::Enter);
    EXPECT_EQ(submitted, (std::vector<std::string>{"Rose"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"Rose"}));
    EXPECT_FALSE(field->IsFocused()) << "the Enter that submits does not start the typing again";
    EXPECT_EQ(text->text, "Rose");
    // The edit is over, so neither the character nor the backspace may change the text, even
    // though the field is still selected.
    Type("x");
    Tap(Key::Backspace);
    EXPECT_EQ(field->GetText(), "Rose");

    // The next Enter on the selected field starts typing again, and does not submit at once.
    Tap(Key::Enter);
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(submitted.size(), 1u);
}

TEST_F(InputFieldTest, ClickingElsewhereEndsTheEditWithoutSubmitting) {
    Button& other = ui.AddButton("Other", {1200, 300});
    ui.world.StepFrames(1);
    Click({400, 300});
    Type("abc");
    // Clicking the other button moves the selection, which ends the edit: "abc" reaches the
    // end-edit list while the submit list stays empty.
    Click({1200, 300});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"abc"}));
    EXPECT_TRUE(submitted.empty());
    EXPECT_EQ(ui.Selected(), &other.GetObject());
    Type("d");
    EXPECT_EQ(field->GetText(), "abc");
}

TEST_F(InputFieldTest, ABoundSpaceIsACharacterWhileTyping) {
    // The default "UI" map submits on space too; while typing, the space is text.
    Click({400, 300});
    // The key and its character arrive in the same frame, so the field must take the text and keep
    // the bound submit action from firing.
    ui.inject.PressKey(Key::Space);
    ui.inject.TypeText(" ");
    ui.world.StepFrames(1);
    ui.inject.ReleaseKey(Key::Space);
    ui.world.StepFrames(1);
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(field->GetText(), " ");
    EXPECT_TRUE(submitted.empty());
}

TEST_F(InputFieldTest, TheLimitCountsCharactersAndTypingStopsAtIt) {
    field->characterLimit = 3;
    Click({400, 300});
    // Two characters in four bytes. With a limit of 3 there is room for one more, so "xyz" adds
    // only the x; a limit counted in bytes would already have been exceeded.
    Type("\xC3\xA1\xC3\xA9");
    Type("xyz");
    EXPECT_EQ(field->GetText(), "\xC3\xA1\xC3\xA9x");
    EXPECT_EQ(field->CharacterCount(), 3);
    field->SetText("abcdef");
    EXPECT_EQ(field->GetText(), "abc") << "text set by code keeps the limit too";
}

TEST_F(InputFieldTest, AnOffOrDisabledFieldTakesNoTyping) {
    Click({400, 300});
    field->interactable = false;
    // The field lets go of the typing when the next frame runs, not on the assignment itself.
    ui.world.StepFrames(1);
    EXPECT_FALSE(field->IsFocused());
    Type("a");
    EXPECT_EQ(field->GetText(), "");

    field->interactable = true;
    Click({400, 300});
    ASSERT_TRUE(field->IsFocused());
    field->GetObject().SetActive(false);
    // This frame runs with the object inactive. Reactivating it must neither bring the focus back
    // nor deliver the "b" late.
    Type("b");
    field->GetObject().SetActive(true);
    ui.world.StepFrames(1);
    EXPECT_FALSE(field->IsFocused()) << "switching the field off lets the typing go";
    Type("c");
    EXPECT_EQ(field->GetText(), "");
}

TEST_F(InputFieldTest, ATypedTagShowsAsItStands) {
    Click({400, 300});
    Type("<b>x");
    // With rich text off, the parsed text keeps the tag as plain characters, followed by the
    // caret.
    EXPECT_FALSE(text->richText);
    EXPECT_EQ(text->GetParsedText(), "<b>x|");
}

TEST(InputFieldCleanTest, ControlsAndBrokenUtf8NeverEnter) {
    // A limit of 0 or below means no limit, as the first and last rows show. Some literals are
    // split because a hex escape takes in every hex digit after it: without the split, the "d"
    // after \x7F would become part of the escape. Broken sequences vanish whole, while the valid
    // characters around them stay.
    const struct {
        std::string in;
        int limit;
        std::string out;
    } cases[] = {
        {"plain", 0, "plain"},
        {"a\nb\tc\x7F"
         "d",
         0, "abcd"},
        {"\xC2\x85x", 0, "x"}, // a C1 control
        {"\xC3\xA1\xE2\x82\xAC\xF0\x9F\x90\xB1", 0, "\xC3\xA1\xE2\x82\xAC\xF0\x9F\x90\xB1"},
        {"a\xC3"
         "b",
         0, "ab"}, // a lead byte without its continuation
        {"\x80\xBF"
         "c",
         0, "c"}, // stray continuations
        {"\xC0\xAF"
         "d",
         0, "d"}, // an overlong '/'
        {"\xED\xA0\x80"
         "e",
         0, "e"},                // a surrogate
        {"\xF0\x9F\x90", 0, ""}, // cut short at the end
        {"\xC3\xA1"
         "bcd",
         2,
         "\xC3\xA1"
         "b"},
        {"abc", -1, "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InputField::Clean(c.in, c.limit), c.out) << "input of " << c.in.size() << " bytes";
}

} // namespace
