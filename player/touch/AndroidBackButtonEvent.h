#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Raises its scene event on the back key while its object is shown.
class AndroidBackButtonEvent final : public engine::Component {
public:
    engine::Event<> onPressed;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void BackPressed();

    engine::Subscription back; // from creation to destruction
};
