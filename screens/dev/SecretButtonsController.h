#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include <string>

// A hidden tap sequence: ten elements pressed within the wait time switch the held-keys overlay
// (development builds only) and raise onCodeCompleted. Any ten presses count; no code is compared.
class SecretButtonsController final : public engine::Component {
public:
    static constexpr std::size_t CodeLength = 10;

    engine::Event<> onCodeCompleted;
    std::string currentCode;
    float timeOfFirstInput = 0.0f; // game time of the first press of the code
    float waitTimeToClear = 10.0f;

    void AddElement(const std::string& element);
    void OnCodeComplete();

protected:
    void OnCreate() override;
};
