#pragma once
#include "engine/core/Event.h"
#include <cstdint>

// The scene hooks an older villager's reward can start, by their enumeration value.
class NPCActionsAfterReward final {
public:
    enum class ActionToActivate : std::int32_t { HanzoActivatePedestal = 0, MolesDiscovered = 1 };

    static inline engine::Event<> OnHanzoActivatePedestal;
    static inline engine::Event<> OnMolesDiscovered;

    // A value outside the enumeration is logged and ignored.
    static void InvokeNPCAction(ActionToActivate action);
    static bool IsKnown(ActionToActivate action);
};
