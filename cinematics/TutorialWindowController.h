#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// The picture-book tutorial window, as far as the hub opens it: shown at its first page.
class TutorialWindowController final : public engine::Component {
public:
    engine::Ref<engine::Object> window; // the panel shown and hidden
    int currentPage = 0;

    void showWindow();
    void CloseWindow();
};
