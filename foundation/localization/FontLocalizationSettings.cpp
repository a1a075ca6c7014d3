/*
 * Answers font-to-role and role-to-font lookups from two maps derived from one list. Every lookup
 * goes through an accessor that builds both maps on the first call, which is why const methods
 * fill mutable members.
 */
#include "foundation/localization/FontLocalizationSettings.h"

namespace Localization {

void FontLocalizationSettings::BuildDictionaries() const {
    // Entries added to perUseCaseSettings after the first lookup are not picked up, since built is
    // never reset.
    if (built) return;
    built = true;
    for (const FontUseCaseSettings& entry : perUseCaseSettings) {
        useCasePerFont.try_emplace(entry.font, entry.useCase);
        fontPerUseCase.try_emplace(entry.useCase, entry.font);
    }
}

const std::map<std::string, FontUseCase>& FontLocalizationSettings::UseCasePerFont() const {
    BuildDictionaries();
    return useCasePerFont;
}

const std::map<FontUseCase, std::string>& FontLocalizationSettings::FontPerUseCase() const {
    BuildDictionaries();
    return fontPerUseCase;
}

bool FontLocalizationSettings::DoesFontExist(const std::string& font) const {
    return UseCasePerFont().contains(font);
}

FontUseCase FontLocalizationSettings::GetUseCasePerFont(const std::string& font) const {
    // The accessor returns this same member, so its end() is the right one to compare with.
    auto it = UseCasePerFont().find(font);
    return it == useCasePerFont.end() ? FontUseCase::Common_WhiteWithBlackOutline : it->second;
}

std::string FontLocalizationSettings::GetFontPerUseCase(FontUseCase useCase) const {
    auto it = FontPerUseCase().find(useCase);
    return it == fontPerUseCase.end() ? defaultFont : it->second;
}

} // namespace Localization
