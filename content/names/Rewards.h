#pragma once

// Item and record ids that more than one scene hands out or checks.
namespace content {

// Hanzo's house.
inline constexpr int HanzoSelfieId = 9;
inline constexpr int LostBooks = 7;
// The books' item ids, book 0 first.
inline constexpr int FirstLostBookItemId = 300;

// The stage square.
inline constexpr int BerryItemId = 40;
inline constexpr int DogSelfieHearts = 3;
inline constexpr int DogSelfieId = 1;

} // namespace content
