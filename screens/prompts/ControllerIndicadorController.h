#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <memory>

namespace engine {
class Sprite;
}
namespace engine::ui {
class Image;
}
class TweenUtilities;

// The gamepad notice: a short panel saying a gamepad was connected or disconnected. A notice that
// still runs swallows any newer one.
class ControllerIndicadorController final : public engine::Component {
public:
    static constexpr float ShowSeconds = 1.5f;
    static constexpr float HideSeconds = 1.0f;
    static constexpr float RestSeconds = 1.5f; // from the start of the hiding to the next notice

    engine::Ref<TweenUtilities> Container; // the panel and its show animation
    engine::Ref<engine::ui::Image> ImageContainer;
    std::shared_ptr<engine::Sprite> Conectedcontroller;
    std::shared_ptr<engine::Sprite> ControllerDisconected;
    bool stayActive = false; // the panel object is only animated, never switched off
    bool notDoingAnimation = true;

    void SetIndicador(bool controllerConected);

protected:
    // The notice's routine dies with the object; a notice cut short must not block every later one.
    void OnDeactivate() override { notDoingAnimation = true; }

private:
    engine::Routine Notice();

    engine::RoutineSlot notice;
};
