#pragma once

namespace engine {
class Runtime;
}

namespace content {

// The bat echo room: three chambers where sound, sent on by echo stones the hero slides into its
// way, must reach both receivers of a chamber at once.
inline constexpr const char* BatPuzzleScene = "016_Tower_BatPuzzle";
inline constexpr int BatPuzzleRoomIndex = 16;
inline constexpr int BatPuzzleRewardItemId = 434;

// The racoon room: three towers whose ball puzzles, played in a window with one slider that tilts
// every gear, light their fire bowls; the third breaks the statue the racoon is trapped in.
inline constexpr const char* RacoonPuzzleScene = "018_Tower_RacoonPuzzle";
inline constexpr int RacoonPuzzleRoomIndex = 18;

void RegisterBatRacoonRooms(engine::Runtime& runtime);

} // namespace content
