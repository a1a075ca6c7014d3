#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine {
class Object;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine

// One slot of the flower store: the cut plant and the days it takes to grow.
struct FlowersShopUI {
    engine::Ref<engine::Object> slot;
    engine::Ref<engine::ui::Image> flowerImage;
    engine::Ref<engine::ui::Text> textDaysToFullyGrow;
};

// The flower store's page: its slots in order.
class FlowersShopUIContainer final : public engine::Component {
public:
    std::vector<FlowersShopUI> elements;
};
