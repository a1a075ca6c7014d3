#pragma once
#include "foundation/localization/FontUseCaseSettings.h"
#include <map>
#include <string>
#include <vector>

namespace Localization {

// A language's font set: which font serves each role. Fonts are named by their asset name; "" is none.
class FontLocalizationSettings {
public:
    bool overrideSettings = false; // the language uses this set instead of the default set
    std::string defaultFont;       // for roles the set does not list
    std::vector<FontUseCaseSettings> perUseCaseSettings;
    bool useKerning = true;

    bool DoesFontExist(const std::string& font) const;
    // The first role listed for the font; Common_WhiteWithBlackOutline when it is not listed.
    FontUseCase GetUseCasePerFont(const std::string& font) const;
    // The first font listed for the role; defaultFont when the role is not listed.
    std::string GetFontPerUseCase(FontUseCase useCase) const;

    // Built on first need from perUseCaseSettings in list order; the first entry of a font or role wins.
    const std::map<std::string, FontUseCase>& UseCasePerFont() const;
    const std::map<FontUseCase, std::string>& FontPerUseCase() const;

private:
    void BuildDictionaries() const;

    mutable bool built = false;
    mutable std::map<std::string, FontUseCase> useCasePerFont;
    mutable std::map<FontUseCase, std::string> fontPerUseCase;
};

} // namespace Localization
