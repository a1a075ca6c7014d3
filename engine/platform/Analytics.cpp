/*
 * Passes named events to a single back-end held in a function-local slot. The slot starts empty
 * and is filled with the default on first use, and again after Install is given null.
 */
#include "engine/platform/Analytics.h"
#include "engine/core/Log.h"
#include "engine/platform/JsonLinesAnalytics.h"

namespace engine {

namespace {
std::unique_ptr<IAnalyticsBackend>& Slot() {
    static std::unique_ptr<IAnalyticsBackend> installed;
    return installed;
}
} // namespace

bool Analytics::CustomEvent(std::string_view name, const AnalyticsParams& params) {
    if (name.empty()) {
        Log::Warning("An analytics event without a name was dropped");
        return false;
    }
    Installed().Send({std::string(name), params});
    return true;
}

// The reference ends with the next Install, which destroys the back-end it replaces.
IAnalyticsBackend& Analytics::Installed() {
    std::unique_ptr<IAnalyticsBackend>& slot = Slot();
    if (!slot) slot = std::make_unique<JsonLinesAnalytics>();
    return *slot;
}

void Analytics::Install(std::unique_ptr<IAnalyticsBackend> backEnd) {
    Slot() = std::move(backEnd);
}

} // namespace engine
