/*
 * Runs the text and font lookups for the language in play. Creation registers a single live
 * instance and loads it; loading picks the language from the stored choice or the device, parses
 * that language's and the default language's files through the LanguageProcessor, and selects a
 * font set. Lookups load on demand if that has not happened yet. After the stored choice changes,
 * UpdateLaguage must run again before lookups reflect it.
 */
#include "foundation/localization/LanguageDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Text.h"
#include "engine/platform/KeyValueStore.h"
#include "foundation/localization/FontLocalizationSettings.h"
#include "foundation/localization/LanguageData.h"
#include "foundation/localization/LocalizationSettings.h"

using Localization::LocalizationSettings;

LanguageDatabase* LanguageDatabase::Instance() {
    return instance.Get();
}

void LanguageDatabase::OnCreate() {
    // Checked before the instance is touched, so an object without settings never becomes the
    // service.
    if (!settings) {
        engine::Log::Warning("There are no settings for " + GetObject().name, &GetObject());
        engine::Destroy(GetObject());
        return;
    }
    if (LanguageDatabase* live = instance.Get(); live && live != this) {
        engine::Destroy(GetObject());
        return;
    }
    instance = this;
    UpdateLaguage();
}

void LanguageDatabase::OnDestroy() {
    // A duplicate destroyed in OnCreate must not clear the reference to the live service.
    if (instance.Get() == this) instance.Reset();
}

Localization::LanguageProcessor& LanguageDatabase::Processor() {
    if (Localization::LanguageProcessor* p = processor.Get()) return *p;
    Localization::LanguageProcessor* found = GetObject().GetComponent<Localization::LanguageProcessor>();
    if (!found) {
        engine::Log::Warning(
            "LanguageDatabase on " + GetObject().name +
                " has no LanguageProcessor beside it; one with the default separators was added.",
            &GetObject());
        found = &GetObject().AddComponent<Localization::LanguageProcessor>();
    }
    // A processor that already has settings keeps them.
    if (!found->settings) found->settings = settings;
    processor = found;
    return *found;
}

void LanguageDatabase::UpdateLanguageFromPlayerPrefs() {
    // Non-zero means the stored id decides, despite the key's name; zero or absent means the
    // device's language does.
    if (engine::KeyValueStore::GetInt(LocalizationSettings::UseDefaultSystemLanguageKey, 0) != 0) {
        const int id = engine::KeyValueStore::GetInt(LocalizationSettings::SelectedLanguageKey, 0);
        // An id with no entry falls back to the settings' default language.
        const Localization::LanguageData* chosen = settings ? settings->GetLanguageDataById(id) : nullptr;
        osLang = chosen ? chosen->language
                        : (settings ? settings->defaultLanguage : engine::SystemLanguage::English);
        return;
    }
    osLang = engine::Application::DeviceLanguage();
}

void LanguageDatabase::UpdateLaguage() {
    if (!settings) {
        engine::Log::Warning("There are no settings for " + GetObject().name, &GetObject());
        return;
    }
    UpdateLanguageFromPlayerPrefs();
    Localization::LanguageProcessor& parser = Processor();

    const Localization::LanguageData* current = settings->GetLanguageData(osLang);
    // A language with no entry yields an empty table, not the default language's texts.
    currentTexts = current ? parser.ProcessTextFromLanguage(*current) : Localization::TextTable{};
    const Localization::LanguageData* fallback = settings->GetLanguageData(settings->defaultLanguage);
    defaultTexts = fallback ? parser.ProcessTextFromLanguage(*fallback) : Localization::TextTable{};

    // The language's own set replaces the default one only if it has overrideSettings on.
    currentFontSettings = settings->defaultFontLocalization;
    if (current && current->fontLocalizationSettings && current->fontLocalizationSettings->overrideSettings)
        currentFontSettings = current->fontLocalizationSettings;
    isInitialized = true;
}

std::string LanguageDatabase::getUIText(const std::string& dataKey, bool forceDefault) {
    // Table keys are not stripped when parsed, so keys in the files have to be written without
    // whitespace.
    const std::string key = engine::Text::RemoveWhitespace(dataKey);
    // Without settings the flag stays false, so each lookup tries the load again.
    if (!isInitialized) UpdateLaguage();
    const Localization::TextTable& table = forceDefault ? defaultTexts : currentTexts;
    if (auto it = table.find(key); it != table.end()) return it->second;
    engine::Log::Warning(
        engine::Text::Format("There is no Key {0} in language {1}. Returning an empty string.",
                             {key, LocalizationSettings::LanguageName(osLang)}),
        &GetObject());
    return "";
}

std::string LanguageDatabase::GetLocalizedFont(const std::string& currentFont) {
    if (!isInitialized) UpdateLaguage();
    const std::shared_ptr<Localization::FontLocalizationSettings> defaults =
        settings ? settings->defaultFontLocalization : nullptr;
    const std::shared_ptr<Localization::FontLocalizationSettings>& current = currentFontSettings;
    if (!current || current == defaults) return currentFont;
    const bool inDefault = defaults && defaults->DoesFontExist(currentFont);
    // Already one of the current language's fonts.
    if (!inDefault && current->DoesFontExist(currentFont)) return currentFont;
    // Maps through the role: if the default set lists font A for Sketchy_RegularWhite and the
    // current set lists B for it, a text showing A gets B. A font in neither set is treated as
    // Common_WhiteWithBlackOutline.
    const Localization::FontUseCase role = defaults ? defaults->GetUseCasePerFont(currentFont)
                                                    : Localization::FontUseCase::Common_WhiteWithBlackOutline;
    return current->GetFontPerUseCase(role);
}
