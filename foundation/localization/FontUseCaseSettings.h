#pragma once
#include <string>

namespace Localization {

// Font roles; numbered from 0 in this order in content.
enum class FontUseCase {
    Common_WhiteWithBlackOutline,
    Numbers_BlackWithWhiteOutline,
    Puzzle_ShiningCyan,
    Sketchy_RegularWhite,
    ExtraBold_White,
    LvDialect_WhiteWithCyanOutline,
    Regular_White,
    Regular_BlackWithWhiteOutline,
    OtherWhite,
    ChapterName_BlackWithBrownOutline,
};

// One role of a font set and the font (by asset name, as texts name their font) that serves it.
struct FontUseCaseSettings {
    FontUseCase useCase = FontUseCase::Common_WhiteWithBlackOutline;
    std::string font;
};

} // namespace Localization
