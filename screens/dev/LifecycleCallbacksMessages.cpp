/*
 * The lifecycle hooks share Say, which tests enable per call, so a change counts from the next
 * step.
 */
#include "screens/dev/LifecycleCallbacksMessages.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include <string>

void LifecycleCallbacksMessages::Say(const char* step) const {
    if (enable) engine::Log::Info(GetObject().name + " called " + step, &GetObject());
}
