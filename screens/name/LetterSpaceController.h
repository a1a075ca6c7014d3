#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

// One letter space of the name being typed: one character or empty.
class LetterSpaceController final : public engine::Component {
public:
    engine::Ref<engine::ui::Text> letterText;
};
