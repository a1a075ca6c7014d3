#pragma once
#include <optional>
#include <vector>

// The sliding blocks' rules, apart from the scene: which way a push goes, where a step stands after
// a time, what a side's rays say, when a board counts as solved and what a solve starts.
namespace CowChickenRules {

inline constexpr float StepLength = 0.58f;  // one cell
inline constexpr float StepSeconds = 0.35f; // the time of one step
inline constexpr float RayLength = 0.4f;
inline constexpr float DefaultDeadZone = 0.25f;
inline constexpr float PutDownDelaySeconds = 0.5f; // from a pick-up until the action button puts it down
inline constexpr int BoardCount = 3;

enum class Side { Up, Down, Left, Right };

struct OpenSides {
    bool up = true;
    bool down = true;
    bool left = true;
    bool right = true;
};

// The side a movement input pushes towards, or none: up, then down, then right, then left, each only
// beyond the dead zone and only into an open side.
std::optional<Side> Push(float x, float y, OpenSides open, float deadZone = DefaultDeadZone);

struct Offset {
    float x = 0.0f;
    float y = 0.0f;
};
Offset Direction(Side side);

// How far along its step a block stands after `elapsed` seconds, 0 to 1.
float StepFraction(float elapsed);

// What one side ray met first.
enum class RayHit { Nothing, Block, Other };
// The side's new open state from the first hits of its rays: closed when any of them met a block;
// a side without rays keeps the state it had.
bool SideOpen(const std::vector<RayHit>& firstHits, bool wasOpen);

// A board is solved when every one of its zones holds a block long enough; a board without zones
// never is.
bool BoardSolved(const std::vector<bool>& zonesActive);

// What a board check of normal play starts.
enum class Outcome { Nothing, Celebration, Reward };
Outcome Check(int board, bool allZonesActive, bool isCelebrating, bool itemActivated);

// A board check of the final battle starts its completion once per opening.
bool RandomCheckStarts(bool allZonesActive, bool completionPending);

} // namespace CowChickenRules
