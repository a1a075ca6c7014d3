/*
 * Turns the text of a language file into a lookup table and reports what is wrong with it. Both
 * language overloads lead to ProcessText, which first checks the column setup and the text as a
 * whole, then splits rows and cells and fills the table. File-level problems end the parse with an
 * empty table, while a row-level one costs at most that row. Parsing keeps no state in the
 * component, so it can be repeated freely.
 */
#include "foundation/localization/LanguageProcessor.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "foundation/localization/LanguageData.h"
#include "foundation/localization/LocalizationSettings.h"
#include "foundation/localization/TextAsset.h"
#include <algorithm>
#include <vector>

namespace Localization {

namespace {
// The language entry has no text form of its own; its record type stands for it in messages.
constexpr const char* EntryName = "Localization.LanguageData";

// Returns views into text, so its characters must outlive them. There is one part more than there
// are separators and empty parts are kept: a,,b split at commas gives a, an empty part and b, and
// empty text gives one empty part.
std::vector<std::string_view> SplitView(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t begin = 0;
    while (true) {
        const size_t end = text.find(separator, begin);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(begin));
            return parts;
        }
        parts.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
}
} // namespace

TextTable LanguageProcessor::ProcessText(std::string_view text) const {
    TextTable table;
    // Negative indexes would turn into huge positions in the size_t casts below; equal ones would
    // make each text its own key.
    if (keyIndex < 0 || textIndex < 0 || keyIndex == textIndex) {
        engine::Log::Error("LanguageProcessor on " + GetObject().name + " has invalid column indexes (key " +
                               engine::Text::FromInt(keyIndex) + ", text " +
                               engine::Text::FromInt(textIndex) +
                               "). Use two different indexes from 0; no text was read.",
                           &GetObject());
        return table;
    }
    if (text.empty()) {
        engine::Log::Error(std::string("File ") + EntryName + " is empty. No text was read.", &GetObject());
        return table;
    }
    if (!engine::Text::IsValidUtf8(text)) {
        engine::Log::Error(std::string("File ") + EntryName + " is not valid UTF-8 text. No text was read.",
                           &GetObject());
        return table;
    }

    // Cells a row must have to reach both columns: indexes 0 and 1 need 2, indexes 0 and 3 need 4.
    const size_t needed = static_cast<size_t>(std::max(keyIndex, textIndex)) + 1;
    for (std::string_view row : SplitView(text, splitLines)) {
        const std::vector<std::string_view> cells = SplitView(row, splitElements);
        // cells[0] exists even for a blank line, which splits into one empty cell and is reported
        // with an empty key.
        if (cells.size() < needed) {
            engine::Log::Error(std::string("File ") + EntryName + " have missing text for key " +
                                   std::string(cells[0]),
                               &GetObject());
            continue;
        }
        const std::string key(cells[static_cast<size_t>(keyIndex)]);
        // Extra columns are reported, but the row is still used.
        if (cells.size() > 2)
            engine::Log::Warning(
                std::string("File ") + EntryName + " have more than 2 columns in key " + key +
                    ". Key must be the first, and the text the second. Ignoring any other column.\n"
                    "Full row: " +
                    std::string(row),
                &GetObject());
        // try_emplace leaves an existing entry alone, and its result tells whether the key was
        // new.
        if (!table.try_emplace(key, cells[static_cast<size_t>(textIndex)]).second)
            engine::Log::Error(std::string("File ") + EntryName + " have the key " + key +
                                   " more than once. Keeping its first text and skipping this row.",
                               &GetObject());
    }
    return table;
}

TextTable LanguageProcessor::ProcessTextFromLanguage(const LanguageData& language) const {
    if (!language.source) {
        engine::Log::Error(std::string("File ") + EntryName + " of language " +
                               LocalizationSettings::LanguageName(language.language) +
                               " is missing. No text was read.",
                           &GetObject());
        return {};
    }
    return ProcessText(language.source->text);
}

TextTable LanguageProcessor::ProcessTextFromLanguage(engine::SystemLanguage language) const {
    if (!settings) {
        engine::Log::Error("LanguageProcessor on " + GetObject().name + " has no settings. No text was read.",
                           &GetObject());
        return {};
    }
    const LanguageData* entry = settings->GetLanguageData(language);
    // A language without an entry gives an empty table with no report from this class.
    return entry ? ProcessTextFromLanguage(*entry) : TextTable{};
}

void LanguageProcessor::VerifyAllSettings() const {
    if (!settings) {
        engine::Log::Error("LanguageProcessor on " + GetObject().name + " has no settings to check.",
                           &GetObject());
        return;
    }
    engine::Log::Info("Checking all languages from settings " + settings->name + ". All errors will be log.",
                      &GetObject());
    // The tables are thrown away; the run is for the messages logged on the way.
    for (const LanguageData& entry : settings->AllLanguages())
        ProcessTextFromLanguage(entry);
}

} // namespace Localization
