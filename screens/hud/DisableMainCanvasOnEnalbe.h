#pragma once
#include "engine/core/Component.h"

// On a screen that the pause menu and the bag must not interrupt: hides them while its object is
// shown and, unless told not to, brings them back when it is hidden.
class DisableMainCanvasOnEnalbe final : public engine::Component {
public:
    bool enablePauseWindowOnDisable = true;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};
