/*
 * Answers with the system's local date and time, unless a fixed value is set, which then answers
 * every call until it is cleared.
 */
#include "engine/core/WallClock.h"
#include <ctime>
#include <optional>

namespace engine {

namespace {
std::optional<DateTime>& Fixed() {
    static std::optional<DateTime> fixed;
    return fixed;
}
} // namespace

DateTime WallClock::Now() {
    if (Fixed()) return *Fixed();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from zero.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void WallClock::SetFixed(const DateTime& value) {
    Fixed() = value;
}
void WallClock::ClearFixed() {
    Fixed().reset();
}

} // namespace engine
