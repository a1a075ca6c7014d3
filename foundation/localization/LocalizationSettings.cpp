/*
 * Resolves a language or a stored id to an entry of languageData, falling back to the default
 * language's entry when nothing fits. Lookups by language go through an index map built on the
 * first call, while lookups by id scan the list. Both log before falling back, and a null result
 * means the default language has no entry with a file. Returned pointers point into languageData,
 * so changing that vector can invalidate them.
 */
#include "foundation/localization/LocalizationSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace Localization {

std::string LocalizationSettings::LanguageName(engine::SystemLanguage language) {
    return engine::Application::LanguageName(language);
}

const std::map<engine::SystemLanguage, size_t>& LocalizationSettings::LanguagesDictionary() const {
    // The map stores positions and is built once, so entries added or reordered afterwards are not
    // picked up.
    if (!built) {
        built = true;
        // try_emplace leaves an existing key alone: with the same language at positions 0 and 3,
        // the map keeps 0.
        for (size_t i = 0; i < languageData.size(); ++i)
            languagesDictionary.try_emplace(languageData[i].language, i);
    }
    return languagesDictionary;
}

const LanguageData* LocalizationSettings::DefaultLanguageData() const {
    const auto& dictionary = LanguagesDictionary();
    auto it = dictionary.find(defaultLanguage);
    if (it != dictionary.end() && it->second < languageData.size() && languageData[it->second].source)
        return &languageData[it->second];
    engine::Log::Error("The localisation settings " + name +
                       " have no entry with a file for the default language " +
                       LanguageName(defaultLanguage) + ". Add one; every language falls back to it.");
    return nullptr;
}

const LanguageData* LocalizationSettings::GetLanguageData(engine::SystemLanguage language) const {
    const auto& dictionary = LanguagesDictionary();
    auto it = dictionary.find(language);
    if (it != dictionary.end() && it->second < languageData.size() && languageData[it->second].source)
        return &languageData[it->second];
    engine::Log::Error(
        engine::Text::Format("There is no configuration for language {0}, using default one ({1}) instead",
                             {LanguageName(language), LanguageName(defaultLanguage)}));
    return DefaultLanguageData();
}

const LanguageData* LocalizationSettings::GetLanguageDataById(int id) const {
    // Only the id is compared here; unlike the lookup by language, an entry without a source is
    // returned as it is.
    for (const LanguageData& entry : languageData)
        if (entry.id == id) return &entry;
    engine::Log::Error(engine::Text::Format("There is no id ({0}) using default one ({1}) instead",
                                            {engine::Text::FromInt(id), LanguageName(defaultLanguage)}));
    return DefaultLanguageData();
}

} // namespace Localization
