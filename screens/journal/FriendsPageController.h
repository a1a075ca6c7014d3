#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <memory>
#include <vector>

namespace engine {
class Object;
class Sprite;
namespace ui {
class Image;
}
} // namespace engine

// One slot of the friends tab: the villager's head and a row of hearts.
struct FriendsObjectJornal {
    engine::Ref<engine::Object> slot;
    engine::Ref<engine::ui::Image> NpcPhoto;
    std::vector<engine::Ref<engine::ui::Image>> Hearts;
    std::shared_ptr<engine::Sprite> fullHeartImage;
    std::shared_ptr<engine::Sprite> emptyHeartImage;

    void SetHeartsToCero();
    // Every heart empty, then the first `amount` full (all of them for more).
    void IncreaseFriendship(int amount);
};

class FriendsPageController final : public engine::Component {
public:
    std::vector<FriendsObjectJornal> Elements;
};
