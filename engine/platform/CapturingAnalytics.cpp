/*
 * Copies out the names of the kept events in sending order, repeats included.
 */
#include "engine/platform/CapturingAnalytics.h"

namespace engine {

std::vector<std::string> CapturingAnalytics::Names() const {
    std::vector<std::string> names;
    names.reserve(events.size());
    for (const AnalyticsEvent& e : events)
        names.push_back(e.name);
    return names;
}

} // namespace engine
