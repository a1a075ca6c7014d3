#pragma once
#include "engine/platform/Application.h"
#include <memory>
#include <string>

namespace Localization {

class TextAsset;
class FontLocalizationSettings;

// One language of the localisation settings.
struct LanguageData {
    bool hideOnMenu = false; // left out of the language window
    int id = 0;              // the value stored as the player's choice
    std::string displayName;
    engine::SystemLanguage language = engine::SystemLanguage::English;
    std::shared_ptr<TextAsset> source; // without one the entry counts as not configured
    std::shared_ptr<FontLocalizationSettings> fontLocalizationSettings;
};

} // namespace Localization
