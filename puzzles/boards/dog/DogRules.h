#pragma once

// The dog token's rules: what it does at a junction, how a left turn ends and which hits block it.
namespace DogRules {

enum class Decision { Wait, GoStraight, TurnLeft, DeadEnd };
// The token never turns right: an open front goes straight unless the left is open too, when the
// player chooses.
Decision AtJunction(bool frontOpen, bool leftOpen);

struct LeftTurn {
    bool wrapToMinusQuarter = false; // the turn starts from -90 so that it ends on 0
    float target = 0.0f;
};
// A quarter turn to the left from the token's angle (0 to below 360, cut to whole degrees).
LeftTurn TurnLeftFrom(float zDegrees);

constexpr int WallLayer = 11;
// The first collider a side's ray meets blocks it only when it is a solid wall.
bool Blocks(bool hitSomething, int layer, bool isTrigger);

} // namespace DogRules
