#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

// Appends the application's version to a label; the authored text serves as the prefix.
class UpdateGameVersion final : public engine::Component {
public:
    engine::Ref<engine::ui::Text> text;

protected:
    void OnStart() override;
};
