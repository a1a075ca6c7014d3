#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <string>

class SecretButtonsController;

// One button of a hidden tap sequence: a press adds its element to the controller's code.
class SecretButton final : public engine::Component {
public:
    std::string elementCode; // empty: a press never advances the code
    engine::Ref<SecretButtonsController> controller;

    void Init(SecretButtonsController& owner);
    void OnPressed();
};
