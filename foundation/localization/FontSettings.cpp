/*
 * Looks a font up by scanning the list; the returned reference points into these settings.
 */
#include "foundation/localization/FontSettings.h"

const std::string& FontSettings::GetFont(const std::string& fontName) const {
    for (const FontDefinition& definition : fonts)
        if (definition.fontName == fontName) return definition.fontAsset;
    return fallbackFont;
}
