#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine {
class Object;
}

// The three fairies around Zad in the dark room; they start hidden.
class ZadFaries final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> Fairies;

    void TurnFairiesOn();
    // An index the scene does not have is logged and ignored.
    void TurnFairieOff(int index);
    bool IsShown(int index) const;

protected:
    void OnStart() override;
};
