/*
 * Looks up an achievement's id by its enum value, so the table must keep the enumeration's order.
 */
#include "foundation/platform/Achievement.h"
#include <array>

std::string AchievementId(Achievement achievement) {
    static constexpr std::array<const char*, 15> ids = {
        "lv_ch1",    "lv_ch2",  "lv_ch3",    "lv_ch4",  "lv_ch5",      "lv_ep",  "lv_boss",  "lv_friends",
        "lv_selfie", "lv_fish", "lv_garden", "lv_song", "lv_treasure", "lv_all", "lv_secret"};
    // A negative value turns into a huge index and fails the same bound.
    const auto index = static_cast<std::size_t>(achievement);
    return index < ids.size() ? ids[index] : "";
}
