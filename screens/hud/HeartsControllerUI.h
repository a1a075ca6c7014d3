#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Text;
}

// The HUD hearts counter: always shows the saved total of friendship hearts.
class HeartsControllerUI final : public engine::Component {
public:
    engine::Ref<engine::Object> heartsContainer; // the counter
    engine::Ref<engine::ui::Text> heartsText;    // the number
    bool showing = false;

    // Called after anything changes the saved total, and once when a save is applied.
    void UpdateHeartsValues();
};
