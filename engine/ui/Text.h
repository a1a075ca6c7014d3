#pragma once
#include "engine/core/Color.h"
#include "engine/ui/Graphic.h"
#include <climits>
#include <string>
#include <vector>

namespace engine::ui {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A styled text. With rich text on, tags such as <color=#FF0000>, <color=red>, <size=40>, <size=150%>,
// <b>, <i>, <u>, <s>, <br>, <sprite=...> and <noparse> style the characters and are not shown;
// anything else between < and > is ordinary text. Only the first maxVisibleCharacters characters
// show; the largest int shows them all.
class Text final : public Graphic {
public:
    std::string text;
    std::string font = "Default"; // font asset name
    float fontSize = 36.0f;
    bool richText = true;
    bool enableKerning = true;
    TextAlignment alignment = TextAlignment::TopLeft;
    int maxVisibleCharacters = INT_MAX;

    struct CharacterInfo {
        std::string character; // one code point, UTF-8; a sprite is U+FFFC
        Color color;
        float size = 0.0f;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strikethrough = false;
        bool isSprite = false;
    };
    struct TextInfo {
        int characterCount = 0; // characters without tags
        std::vector<CharacterInfo> characterInfo;
    };

    const TextInfo& GetTextInfo() const;
    // The text without its tags.
    std::string GetParsedText() const;
    // The characters that show under maxVisibleCharacters.
    std::string VisibleText() const;
    int VisibleCharacterCount() const;

private:
    void Parse() const;

    mutable TextInfo info;
    mutable std::string parsedFrom;
    mutable Color parsedColor;
    mutable float parsedSize = -1.0f;
    mutable bool parsedRich = false;
    mutable bool parsed = false;
};

} // namespace engine::ui
