#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Canvas;
}

// Shows the skip-video button only while the hub's full-screen video plays.
class SkipButton final : public engine::Component {
public:
    engine::Ref<engine::ui::Canvas> canvas;

    void Show();
    void Hide();

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Subscription videoStarts;
    engine::Subscription videoStops;
};
