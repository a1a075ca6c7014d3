#pragma once
#include "engine/platform/Analytics.h"
#include <string>

namespace engine {

// Appends each event as one line of JSON to a file in the data folder:
//     {"event":"custom_gameStart","time":"2024-05-01T10:20:30","params":{"floor":3}}
// ("params" only when there are some; the time is the wall clock's). Each append rewrites the file
// atomically, so a crash never leaves half a line; a line cut short by an older writer is ended
// before the next one.
class JsonLinesAnalytics final : public IAnalyticsBackend {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit JsonLinesAnalytics(std::string fileName = kFileName) : fileName(std::move(fileName)) {}
    void Send(const AnalyticsEvent& event) override;

    // The line an event is written as, without its line break.
    static std::string ToLine(const AnalyticsEvent& event);

private:
    std::string fileName;
};

} // namespace engine
