#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

// One cell of the bag's quest-requirement balloon: an item's picture and how many the hero carries.
class ItemInfoUI final : public engine::Component {
public:
    engine::Ref<engine::ui::Image> itemImage;
    engine::Ref<engine::ui::Text> quantityText;
};
