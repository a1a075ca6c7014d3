#pragma once
#include "engine/platform/Analytics.h"
#include <string>
#include <vector>

namespace engine {

// Keeps every event it is sent, for tests.
class CapturingAnalytics final : public IAnalyticsBackend {
public:
    std::vector<AnalyticsEvent> events;

    void Send(const AnalyticsEvent& event) override { events.push_back(event); }
    std::vector<std::string> Names() const;
};

} // namespace engine
