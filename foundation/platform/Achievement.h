#pragma once
#include <cstdint>
#include <string>

// The achievements reported to the game service; a value's name is its id there.
enum class Achievement : std::int32_t {
    lv_ch1,
    lv_ch2,
    lv_ch3,
    lv_ch4,
    lv_ch5,
    lv_ep,
    lv_boss,
    lv_friends,
    lv_selfie,
    lv_fish,
    lv_garden,
    lv_song,
    lv_treasure,
    lv_all,
    lv_secret
};

// The id of an achievement; "" for a value outside the enumeration.
std::string AchievementId(Achievement achievement);
