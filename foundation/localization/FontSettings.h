#pragma once
#include "engine/core/Resources.h"
#include <string>
#include <vector>

// Fonts by name for styled texts, whatever the language; fonts are named by their asset name.
class FontSettings final : public engine::DataAsset {
public:
    struct FontDefinition {
        std::string fontAsset;
        std::string fontName;
    };

    std::string fallbackFont;
    std::vector<FontDefinition> fonts;

    // The first definition of that name; fallbackFont when none has it.
    const std::string& GetFont(const std::string& fontName) const;
};
