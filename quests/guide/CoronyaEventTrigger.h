#pragma once
#include "engine/core/Component.h"
#include <string>

// Starts one of the guide character's events from a scene binding (a trigger, a button, a cutscene).
class CoronyaEventTrigger final : public engine::Component {
public:
    std::string eventIndex;

    void RunEvent();
    // Runs this trigger's own event, and only while the save names `index` as the pending one.
    void RunEventOnlyIfIndex(const std::string& index);
};
