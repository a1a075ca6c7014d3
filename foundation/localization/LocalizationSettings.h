#pragma once
#include "engine/core/Resources.h"
#include "engine/platform/Application.h"
#include "foundation/localization/LanguageData.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Localization {

class FontLocalizationSettings;

// The languages the game offers, their files and font sets. The list must hold an entry with a file
// for defaultLanguage: every fall-back ends there.
class LocalizationSettings : public engine::DataAsset {
public:
    // Key-value store ints: 1 once the player chose a language, and the chosen entry's id.
    static constexpr const char* UseDefaultSystemLanguageKey = "DefaultLanguage";
    static constexpr const char* SelectedLanguageKey = "SelectedLanguage";

    std::shared_ptr<FontLocalizationSettings> defaultFontLocalization; // also gives every font its role
    std::vector<LanguageData> languageData;
    engine::SystemLanguage defaultLanguage = engine::SystemLanguage::English;

    engine::SystemLanguage DefaultLanguage() const { return defaultLanguage; }
    const std::vector<LanguageData>& AllLanguages() const { return languageData; }
    const std::shared_ptr<FontLocalizationSettings>& DefaultFonLocalizationSettings() const {
        return defaultFontLocalization;
    }

    // The entry serving the language; the default language's (logged) when it has none or no file.
    // None, with an error, only when the default language is not configured either.
    const LanguageData* GetLanguageData(engine::SystemLanguage language) const;
    // The first entry with the id; the default language's (logged) when there is none.
    const LanguageData* GetLanguageDataById(int id) const;

    // Built on first need in list order; the first entry of a language wins. Values index languageData.
    const std::map<engine::SystemLanguage, size_t>& LanguagesDictionary() const;

    static std::string LanguageName(engine::SystemLanguage language);

private:
    const LanguageData* DefaultLanguageData() const;

    mutable bool built = false;
    mutable std::map<engine::SystemLanguage, size_t> languagesDictionary;
};

} // namespace Localization
