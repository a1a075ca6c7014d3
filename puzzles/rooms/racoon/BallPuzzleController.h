#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Slider;
}
class WindowManager;

// One ball puzzle of the racoon room: its ball and the window with the slider that tilts its gears.
class BallPuzzleController final : public engine::Component {
public:
    engine::Ref<engine::Object> ball;
    engine::Ref<WindowManager> canvasSlider;
    engine::Ref<engine::ui::Slider> sliderUI;
    bool isThePuzzleDone = false;

    void SetUpPuzzle();
    void TurnOffPuzzle();
};
