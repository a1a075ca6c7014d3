#pragma once
#include "engine/platform/Analytics.h"
#include <cstdint>
#include <string>

namespace engine {

// Appends each event as one line of JSON to a file in the data folder:
//     {"event":"custom_gameStart","time":"2024-05-01T10:20:30","params":{"floor":3}}
// ("params" only when there are some; the time is the wall clock's). The file is never rewritten for
// an event: each is one append of a whole line, and a line a killed run left unfinished is ended
// first, so a reader skips it alone. Past `maxBytes` the oldest whole lines are dropped until a
// quarter of the bound is free. Every other byte of the file (a byte-order mark, lines this writer
// does not make) stays as it is.
class JsonLinesAnalytics final : public IAnalyticsBackend {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr std::uint64_t kMaxBytes = std::uint64_t{4} << 20;

    explicit JsonLinesAnalytics(std::string fileName = kFileName, std::uint64_t maxBytes = kMaxBytes)
        : fileName(std::move(fileName)), maxBytes(maxBytes) {}
    void Send(const AnalyticsEvent& event) override;

    // The line an event is written as, without its line break.
    static std::string ToLine(const AnalyticsEvent& event);

private:
    void DropOldestLines();

    std::string fileName;
    std::uint64_t maxBytes;
};

} // namespace engine
