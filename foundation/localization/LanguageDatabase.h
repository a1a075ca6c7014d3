#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/Application.h"
#include "foundation/localization/LanguageProcessor.h"
#include <memory>
#include <string>

namespace Localization {
class LocalizationSettings;
class FontLocalizationSettings;
} // namespace Localization

// The one localisation service: picks the current language, holds its table and the default
// language's, answers text lookups and maps fonts to the current language's set.
class LanguageDatabase : public engine::Component {
public:
    std::shared_ptr<Localization::LocalizationSettings> settings;
    engine::SystemLanguage osLang = engine::SystemLanguage::English;
    Localization::TextTable currentTexts;
    Localization::TextTable defaultTexts;
    bool isInitialized = false;

    // The service in use, or none.
    static LanguageDatabase* Instance();

    // Blanks are removed from the key first. A missing key is reported and gives "", with no
    // fall-back from the current table to the default one.
    std::string getUIText(const std::string& dataKey, bool forceDefault = false);
    // The font (asset name) a text now showing currentFont should show in the current language.
    std::string GetLocalizedFont(const std::string& currentFont);
    // Chooses the language and reloads both tables and the font set.
    void UpdateLaguage();
    void UpdateLanguageFromPlayerPrefs();

    // Found on the same object on first use; added (logged) when missing.
    Localization::LanguageProcessor& Processor();
    const std::shared_ptr<Localization::FontLocalizationSettings>& CurrentFontSettings() const {
        return currentFontSettings;
    }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Ref<Localization::LanguageProcessor> processor;
    std::shared_ptr<Localization::FontLocalizationSettings> currentFontSettings;

    static inline engine::Ref<LanguageDatabase> instance;
};
