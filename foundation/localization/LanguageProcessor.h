#pragma once
#include "engine/core/Component.h"
#include "engine/platform/Application.h"
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Localization {

struct LanguageData;
class LocalizationSettings;

using TextTable = std::unordered_map<std::string, std::string>;

// Parses language files into key-to-text tables: one row per line, key and text separated by a tab.
// Nothing is trimmed, so a carriage return before the line feed stays at the end of the text.
class LanguageProcessor : public engine::Component {
public:
    std::shared_ptr<LocalizationSettings> settings;
    char splitLines = '\n';
    char splitElements = '\t';
    int keyIndex = 0;
    int textIndex = 1;

    // Bad rows are reported and skipped; a repeated key keeps its first text. A file that is
    // missing, empty or not UTF-8 is reported and gives an empty table.
    TextTable ProcessTextFromLanguage(const LanguageData& language) const;
    TextTable ProcessTextFromLanguage(engine::SystemLanguage language) const;
    // Parses every listed language so that every bad row of every file is reported.
    void VerifyAllSettings() const;

    // The parser itself, for a file's text.
    TextTable ProcessText(std::string_view text) const;
};

} // namespace Localization
