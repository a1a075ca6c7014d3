#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine {
class Object;
namespace ui {
class Image;
}
} // namespace engine

// One slot of a collection page: the item's picture, tinted by whether it was caught, and the mark
// of an entry placed in the aquarium.
struct FishJornalObject {
    engine::Ref<engine::Object> slot; // shown while the slot holds an entry
    engine::Ref<engine::ui::Image> fishImgeContainer;
    engine::Color NormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color lockedColor{0.15f, 0.12f, 0.1f, 0.55f};
    engine::Ref<engine::Object> RegisterObject;
};

// A page of the fish, farming or treasure tab: its slots in order.
class FishPageController final : public engine::Component {
public:
    std::vector<FishJornalObject> elements;
};
