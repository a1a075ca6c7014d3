#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Image;
}
class TowerSelectionController;

// One entry of the elevator's list: a floor's trapped villager, plain while the floor is unfinished
// and glowing once it is, the hero's marker on his floor and the arrow; the pictures room on top and
// an empty entry at the bottom hold index 69.
class TowerSelectionElement final : public engine::Component {
public:
    static constexpr int SpecialIndex = 69;

    engine::Ref<engine::Object> TopMarginController, BottomMarginController;
    engine::Ref<engine::Object> normalNPCObject, glowNPCObject;
    engine::Ref<engine::ui::Image> normalNPCImage, glowNPCImage;
    engine::Ref<engine::Object> zadIndicador;
    engine::Ref<engine::Object> arrowIndicator;
    int index = SpecialIndex;
    engine::Ref<engine::Object> clouds;
    engine::Ref<TowerSelectionController> controller;

    // A click on the entry.
    void SelectFloor();
    void ShowArrow(bool shown);
    bool IsGlowing() const;
};
