#pragma once
#include "engine/core/Component.h"
#include <memory>

namespace engine {
class Sprite;
}

// A scene object's illustration, shown framed in the hub's side-story window when the scene asks.
class ShowSideStoryIllustration final : public engine::Component {
public:
    std::shared_ptr<engine::Sprite> spriteToShow;

    void ShowIllustration();
};
