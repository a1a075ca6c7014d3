#pragma once
#include "engine/core/Resources.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

// The villagers the friends tab lists, in journal order, by the object name their friendship record
// is kept under.
class FriendsJornalData final : public engine::DataAsset {
public:
    struct Friend {
        std::string NPC;
        std::shared_ptr<engine::Sprite> head;
    };

    std::vector<Friend> frinedsJornal;
};
