/*
 * Writes the database's string for each entry's key into the linked texts, once at start and again
 * on each OnLenguajeChanged. A plain text receives only the words, a styled one also kerning and
 * font. The key setters edit the entry alone, so a caller that wants the new words on screen runs
 * TranslateTexts afterwards.
 */
#include "foundation/localization/TextTranslate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/localization/FontLocalizationSettings.h"
#include "foundation/localization/LanguageDatabase.h"
#include "foundation/localization/LanguagesControllerWindow.h"
#include <string>

void TextTranslate::OnStart() {
    // The callback captures this, so the subscription must not outlive the component; OnDestroy
    // releases it.
    languageChanged = LanguagesControllerWindow::OnLenguajeChanged.Subscribe([this] { TranslateTexts(); });
    TranslateTexts();
}

void TextTranslate::OnDestroy() {
    languageChanged.Release();
}

void TextTranslate::TranslateTexts() {
    LanguageDatabase* database = LanguageDatabase::Instance();
    if (!database) {
        engine::Log::Warning("TextTranslate on " + GetObject().name +
                                 " found no LanguageDatabase; its texts stay as authored.",
                             &GetObject());
        return;
    }
    for (const TranslatableText& entry : translatableObjects) {
        if (engine::ui::Text* plain = entry.textObject.Get()) {
            if (entry.dbkey.empty()) {
                engine::Log::Warning("There is no key for " + plain->GetObject().name, &plain->GetObject());
                continue; // the styled text of a keyless entry stays as authored too
            }
            plain->text = database->getUIText(entry.dbkey, forceDefaultLanguageForThisText);
        }
        if (engine::ui::Text* styled = entry.styledText.Get()) {
            if (entry.dbkey.empty()) {
                engine::Log::Warning("There is no key for " + styled->GetObject().name, &styled->GetObject());
                continue;
            }
            // Without font settings the text keeps the kerning it already has.
            if (const auto& fonts = database->CurrentFontSettings())
                styled->enableKerning = fonts->useKerning;
            // The font now on the text is the lookup's input, so after the first pass it is the
            // previously assigned font, not the authored one.
            styled->font = database->GetLocalizedFont(styled->font);
            styled->text = database->getUIText(entry.dbkey, forceDefaultLanguageForThisText);
        }
    }
}

void TextTranslate::ChangeKeyAt(int index, const std::string& key) {
    // With 3 entries, 0 to 2 are accepted; -1 and 3 are logged and change nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= translatableObjects.size()) {
        engine::Log::Warning(
            "TextTranslate on " + GetObject().name + " has no entry " + std::to_string(index) + " (it has " +
                std::to_string(translatableObjects.size()) + "); the key \"" + key + "\" was not set.",
            &GetObject());
        return;
    }
    translatableObjects[static_cast<std::size_t>(index)].dbkey = key;
}

void TextTranslate::ChangeKeyAt0(const std::string& key) {
    // An empty list is ignored without a log, and the check must stay because front() on an empty
    // vector is undefined.
    if (translatableObjects.empty()) return;
    translatableObjects.front().dbkey = key;
}
