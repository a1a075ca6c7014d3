#pragma once
#include "foundation/core/Enums.h"
#include <memory>

namespace engine {
class Sprite;
}

// The button-prompt pictures of the current platform. None are provided yet, so bubbles that ask for
// one show no button picture.
class ButtonImageData {
public:
    static std::shared_ptr<engine::Sprite> GetSpriteAccordingToPlatform(Enums::ButtonType) { return nullptr; }
};
