#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "foundation/core/Enums.h"
#include <memory>

namespace engine::ui {
class Image;
}
class ButtonImageData;

// A controller-prompt picture. The prompt table has no picture for any button, so the picture is
// switched off and cleared when shown, never left showing a stale one.
class ButtonImageSelector final : public engine::Component {
public:
    engine::Ref<engine::ui::Image> imageToChange;
    Enums::ButtonType buttonType = Enums::ButtonType::Interaction;
    std::shared_ptr<ButtonImageData> buttonsData;
    engine::Vector2 imageSizePC{};
    engine::Vector2 imageSizeXbox{};
    engine::Vector2 imageSizeSwitch{};
    engine::Vector2 imageSizePS4{};

protected:
    void OnActivate() override;
};
