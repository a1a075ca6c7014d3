#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<int, double, bool, std::string>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>; // in the caller's order

struct AnalyticsEvent {
    std::string name;
    AnalyticsParams params;
};

// Where analytics events go.
class IAnalyticsBackend {
public:
    virtual ~IAnalyticsBackend() = default;
    virtual void Send(const AnalyticsEvent& event) = 0;
};

// Custom analytics events by name. Until a back-end is installed, a JsonLinesAnalytics serves.
class Analytics {
public:
    // An empty name is refused with a warning; false then.
    static bool CustomEvent(std::string_view name, const AnalyticsParams& params = {});

    static IAnalyticsBackend& Installed();
    // None goes back to the default back-end.
    static void Install(std::unique_ptr<IAnalyticsBackend> backEnd);
};

} // namespace engine
