#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
class InputNameController;

// One key of the name window's keyboard: types its label into the name.
class LetterButonController final : public engine::Component {
public:
    engine::Ref<engine::ui::Text> displayText;
    int index = 0; // its label's place among the keyboard's labels
    engine::Ref<InputNameController> controller;

    // The key's button, found among the key object's children.
    engine::ui::Button* Button() const;
    void AddLetter();
};
