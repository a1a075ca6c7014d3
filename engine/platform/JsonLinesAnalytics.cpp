#include "engine/platform/JsonLinesAnalytics.h"
#include "engine/core/Text.h"
#include "engine/core/WallClock.h"
#include "engine/platform/DataFolder.h"
#include <cstdio>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

std::string TimeText() {
    const DateTime now = WallClock::Now();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    return text;
}

} // namespace

std::string JsonLinesAnalytics::ToLine(const AnalyticsEvent& event) {
    using Json = nlohmann::ordered_json;
    Json line = Json::object();
    line["event"] = event.name;
    line["time"] = TimeText();
    if (!event.params.empty()) {
        Json params = Json::object();
        for (const auto& [key, value] : event.params)
            std::visit([&params, &key = key](const auto& v) { params[key] = v; }, value);
        line["params"] = std::move(params);
    }
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void JsonLinesAnalytics::Send(const AnalyticsEvent& event) {
    std::string text = DataFolder::ReadText(fileName).value_or("");
    if (!text.empty() && text.back() != '\n') text += '\n';
    text += ToLine(event);
    text += '\n';
    DataFolder::WriteAtomic(fileName, text); // a failure is logged there; analytics never stop the game
}

} // namespace engine
