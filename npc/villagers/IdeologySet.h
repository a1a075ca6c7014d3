#pragma once
#include "engine/core/Resources.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

// A villager's conversations, grouped by its ideologies (the moods the story gives it). Shared,
// read only.
class IdeologySet final : public engine::DataAsset {
public:
    // One spoken line: the picture in the villager's bubble, the portrait and the speaker for the
    // dialogue box, and the line's localisation key.
    struct Dialog {
        std::shared_ptr<engine::Sprite> bubbleSprite;
        std::shared_ptr<engine::Sprite> headSprite; // may be none
        std::string name;                           // the speaker's id
        std::string dialogKey;
    };
    struct Conversation {
        std::vector<Dialog> Dialogs;
    };
    struct Ideology {
        std::string IdeologyID;
        std::vector<Conversation> Conversations;
    };

    std::vector<Ideology> Ideologys;
};
