/*
 * Checks how the text component parses rich text: which tags vanish, which stay as text, and how
 * styles attach to single characters. The tests assign the public fields and then query the
 * component, so each query has to reflect the latest values. Character counts refer to the parsed
 * text, in code points and not bytes.
 */
#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"
#include <climits>
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

namespace {

class RichTextTest : public ::testing::Test {
protected:
    TestWorld world;
    // The ui:: prefix is needed: with both using directives in force, plain Text would be
    // ambiguous with engine::Text.
    ui::Text& text = world.Spawn<ui::Text>();
};

TEST_F(RichTextTest, TagsAreNotCharacters) {
    struct Case {
        const char* source;
        const char* parsed;
    };
    // Only well-formed, known tags are removed. A colour with bad hex digits stays as text while
    // its closing tag still goes, and the accented letter is two bytes but one character.
    const Case cases[] = {
        {"plain", "plain"},
        {"<color=#FF0000>red</color> text", "red text"},
        {"<color=red>a</color><b>b</b><i>c</i>", "abc"},
        {"<size=40>big</size><size=150%>x</size>", "bigx"},
        {"line<br>break", "line\nbreak"},
        {"a < b and c > d", "a < b and c > d"},
        {"<unknown>tag", "<unknown>tag"},
        {"<noparse><b></noparse>", "<b>"},
        {"<color=#GG0000>bad</color>", "<color=#GG0000>bad"},
        {"unclosed <b", "unclosed <b"},
        {"h\xC3\xA9llo", "h\xC3\xA9llo"},
    };
    for (const Case& c : cases) {
        text.text = c.source;
        EXPECT_EQ(text.GetParsedText(), c.parsed) << c.source;
        EXPECT_EQ(text.GetTextInfo().characterCount, engine::Text::CodePointCount(c.parsed)) << c.source;
    }
}

TEST_F(RichTextTest, StylesReachTheirCharacters) {
    text.color = Color::White();
    text.fontSize = 20;
    // The alpha byte 80 is 128 of 255, and +10 is relative to the base size, giving 30. After the
    // closing tags d is back to 20 and white, and the sprite counts as a character.
    text.text = "a<color=#00FF0080>b<size=+10>c</size></color>d<sprite=3>";
    const auto& info = text.GetTextInfo();
    ASSERT_EQ(info.characterCount, 5);
    EXPECT_EQ(info.characterInfo[0].color, Color::White());
    EXPECT_NEAR(info.characterInfo[1].color.a, 128.0f / 255.0f, 1e-4f);
    EXPECT_FLOAT_EQ(info.characterInfo[2].size, 30.0f);
    EXPECT_FLOAT_EQ(info.characterInfo[3].size, 20.0f);
    EXPECT_EQ(info.characterInfo[3].color, Color::White());
    EXPECT_TRUE(info.characterInfo[4].isSprite);
}

TEST_F(RichTextTest, RichTextOffShowsTagsAsText) {
    text.richText = false;
    text.text = "<b>x</b>";
    // All 3 + 1 + 4 source characters count.
    EXPECT_EQ(text.GetTextInfo().characterCount, 8);
}

TEST_F(RichTextTest, VisibleCharactersCountWithoutTags) {
    text.text = "<b>Hello</b> world";
    struct Case {
        int max;
        const char* visible;
    };
    // The limit counts parsed characters, spaces included, so 7 ends at the w. Negative limits act
    // as 0, and limits past the end show everything.
    const Case cases[] = {{INT_MAX, "Hello world"}, {0, ""},  {3, "Hel"},
                          {7, "Hello w"},           {-5, ""}, {100, "Hello world"}};
    for (const Case& c : cases) {
        text.maxVisibleCharacters = c.max;
        EXPECT_EQ(text.VisibleText(), c.visible) << c.max;
    }
}

TEST_F(RichTextTest, ChangingTheTextReparses) {
    text.text = "ab";
    EXPECT_EQ(text.GetTextInfo().characterCount, 2);
    text.text = "<i>abcd</i>";
    EXPECT_EQ(text.GetTextInfo().characterCount, 4);
}

} // namespace
