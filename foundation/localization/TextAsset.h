#pragma once
#include "engine/core/Resources.h"
#include <string>

namespace Localization {

// A packaged plain-text file (a language file), registered by the content pack.
class TextAsset : public engine::Resource {
public:
    std::string text;
};

} // namespace Localization
