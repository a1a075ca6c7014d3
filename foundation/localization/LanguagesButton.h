#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
class LanguagesControllerWindow;

// One language of the language window, built from the window's button template.
class LanguagesButton final : public engine::Component {
public:
    int index = 0; // the language's id
    engine::Ref<engine::ui::Text> lengText;
    engine::Ref<engine::ui::Text> lengText_Selected;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<LanguagesControllerWindow> windowLaun;

    void changeLanguage();
};
