/*
 * Turns each analytics event into one JSON line appended to a log file, and trims that file from
 * the front when it grows past maxBytes. Send drives the work: ToLine builds the text, AppendLine
 * reports the resulting size, and that size decides whether DropOldestLines runs.
 */
#include "engine/platform/JsonLinesAnalytics.h"
#include "engine/core/Log.h"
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
    // Dumping without indentation escapes line breaks inside strings, so an event stays on one
    // line; invalid UTF-8 is replaced, where the default handler would throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void JsonLinesAnalytics::Send(const AnalyticsEvent& event) {
    std::uint64_t size = 0;
    // A failure is logged there; analytics never stop the game.
    if (DataFolder::AppendLine(fileName, ToLine(event), &size) && size > maxBytes) DropOldestLines();
}

void JsonLinesAnalytics::DropOldestLines() {
    const std::optional<FileStamp> stamp = DataFolder::Stamp(fileName);
    if (!stamp || stamp->size <= maxBytes) return;
    // Keeping three quarters leaves room before the next trim: with maxBytes 1000 and a 1040-byte
    // file, keep is 750 and reading starts at byte 290.
    const std::uint64_t keep = maxBytes - maxBytes / 4;
    std::optional<std::string> tail = DataFolder::ReadPart(fileName, stamp->size - keep, keep);
    const std::optional<std::string> head = DataFolder::ReadPart(fileName, 0, 3);
    if (!tail || !head) return;
    // The tail begins inside a line, or just after one: either way from its first line break on.
    const std::size_t cut = tail->find('\n');
    tail->erase(0, cut == std::string::npos ? tail->size() : cut + 1);
    // A byte-order mark at the file's start lies outside the tail, so it is put back.
    if (*head == "\xEF\xBB\xBF") tail->insert(0, *head);
    if (DataFolder::WriteAtomic(fileName, *tail))
        Log::Info("The analytics log \"" + fileName + "\" passed " + DataFolder::SizeText(maxBytes) +
                  "; its oldest lines were dropped and " + DataFolder::SizeText(tail->size()) + " kept");
}

} // namespace engine
