#pragma once
#include "engine/core/Vector3.h"
#include <vector>

// The gears board's rules: how far a gear turns against the gear it meshes with, when it stands
// right, and where a dropped gear lands in the row of slots.
namespace GearRules {

enum class TypeOfGear { Small = 0, Medium = 1, Large = 2 };

// The slot whose gear a gear in `slot` meshes with: the middle one for the outer two, the first
// for the middle one; -1 for any other slot.
int NeighbourSlot(int slot);
// The step of a gear of `size` meshing with one of `neighbour`; the same sizes keep `current`.
float MeshStep(TypeOfGear size, TypeOfGear neighbour, float current);
// Right when the angle, brought into 0..360 and cut to whole degrees, is 0.
bool IsRight(float accumulatedDegrees);
// The slot nearest to `at`; the first of equally near ones; -1 when there are none.
int NearestSlot(const std::vector<engine::Vector3>& slots, engine::Vector3 at);

// A row of slots by gear (an index into the board's gears; -1 for none) and whether its gear is
// lifted out. A drop near another gear's slot swaps the two.
struct Slot {
    int gear = -1;
    bool isEmpty = false;
};
void Lift(std::vector<Slot>& slots, int gear);
// Where each gear now stands after `gear` is put down near slot `target` (one the row lacks sends
// it back to its own).
void Drop(std::vector<Slot>& slots, int gear, int target);

} // namespace GearRules
