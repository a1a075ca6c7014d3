#pragma once
#include "engine/core/Resources.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

// A wordless speech: the pictures a bubble shows one after the other.
class DialogObject final : public engine::DataAsset {
public:
    enum class Speaker { Zad = 0, NPC = 1 };
    struct SpeachGroup {
        Speaker currentSpeker = Speaker::NPC; // descriptive only
        std::shared_ptr<engine::Sprite> speach;
    };

    int spechNumber = 0;    // descriptive only
    std::string speechName; // descriptive only
    std::vector<SpeachGroup> Dialogs;
};
