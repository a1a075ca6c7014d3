#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <memory>

namespace engine {
class Sprite;
} // namespace engine
namespace engine::ui {
class Image;
} // namespace engine::ui
class CraftWindowController;

// One recipe button of the craft window: its background plain or highlighted, its item's picture,
// and the recipe it chooses when clicked or focused.
class CraftableButtonController final : public engine::Component {
public:
    static constexpr float SelectedScale = 1.4f;
    static constexpr float FlatPictureRatio = 0.8f; // height over width at or below which a picture is shrunk

    engine::Ref<engine::ui::Image> backgroundImage;
    engine::Ref<engine::ui::Image> itemImage;
    std::shared_ptr<engine::Sprite> normalBackground;
    std::shared_ptr<engine::Sprite> backgroundWhenSelected;
    int index = 0; // its place in the craft space's recipes
    engine::Ref<CraftWindowController> manager;
    float newXScale = 1.0f;

    void SelectTool();
    void GoBackgroundNormal();
    // The click: this button's recipe becomes the window's choice.
    void SetToolToCraft();

protected:
    void OnCreate() override;
    void OnStart() override;
};
