/*
 * Puts the embedded English text and the localisation settings into the resource store. The
 * settings hold one language and one font table, and refer to the text object directly, so the
 * text is made first.
 */
#include "content/data/LocalizationContent.h"
#include "engine/core/Runtime.h"
#include "foundation/localization/FontLocalizationSettings.h"
#include "foundation/localization/LocalizationSettings.h"
#include "foundation/localization/TextAsset.h"
#include <memory>

namespace content {

namespace {
// content/text/English.txt, embedded at configure time.
constexpr const char* EnglishText =
#include "content/EnglishText.inc"
    ;

// Maps each font use case to a font name. Apart from "Default", each name repeats its enumerator's
// spelling, so a new use case needs a line here to get its own font.
std::shared_ptr<Localization::FontLocalizationSettings> DefaultFonts() {
    using Localization::FontUseCase;
    auto fonts = std::make_shared<Localization::FontLocalizationSettings>();
    fonts->defaultFont = "Default";
    fonts->perUseCaseSettings = {
        {FontUseCase::Common_WhiteWithBlackOutline, "Common_WhiteWithBlackOutline"},
        {FontUseCase::Numbers_BlackWithWhiteOutline, "Numbers_BlackWithWhiteOutline"},
        {FontUseCase::Puzzle_ShiningCyan, "Puzzle_ShiningCyan"},
        {FontUseCase::Sketchy_RegularWhite, "Sketchy_RegularWhite"},
        {FontUseCase::ExtraBold_White, "ExtraBold_White"},
        {FontUseCase::LvDialect_WhiteWithCyanOutline, "LvDialect_WhiteWithCyanOutline"},
        {FontUseCase::Regular_White, "Regular_White"},
        {FontUseCase::Regular_BlackWithWhiteOutline, "Regular_BlackWithWhiteOutline"},
        {FontUseCase::OtherWhite, "OtherWhite"},
        {FontUseCase::ChapterName_BlackWithBrownOutline, "ChapterName_BlackWithBrownOutline"},
    };
    return fonts;
}
} // namespace

void RegisterLocalization(engine::Runtime& runtime) {
    engine::ResourceStore& store = runtime.GetResources();

    auto english = std::make_shared<Localization::TextAsset>();
    english->name = "English";
    english->text = EnglishText;
    store.Add(EnglishTextPath, english);

    auto settings = std::make_shared<Localization::LocalizationSettings>();
    settings->name = "LocalizationSettings";
    settings->defaultLanguage = engine::SystemLanguage::English;
    // Set before the language entry is filled, because the entry takes its fonts from this field.
    settings->defaultFontLocalization = DefaultFonts();
    Localization::LanguageData entry;
    entry.id = 0;
    entry.displayName = "English";
    entry.language = engine::SystemLanguage::English;
    entry.source = english;
    // The same object as the default, not a second table: changing one changes both.
    entry.fontLocalizationSettings = settings->defaultFontLocalization;
    // Stores a copy of the entry, so its fields have to be complete by this point.
    settings->languageData.push_back(entry);
    store.Add(LocalizationSettingsPath, settings);
}

} // namespace content
