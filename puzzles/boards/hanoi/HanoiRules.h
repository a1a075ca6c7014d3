#pragma once
#include <vector>

// The Hanoi board's rules over one pillar's slots, slot 0 at the bottom; the components keep the
// disks, these say what a stack means.
namespace HanoiRules {

enum class DiskType { Big = 0, Medium = 1, Small = 2, None = 3 };
using Stack = std::vector<DiskType>;

// The highest filled slot; -1 when the pillar is empty.
int TopSlot(const Stack& slots);
// The slot a disk snaps into: the first from the bottom that is empty or already holds it
// (`ownSlot`, -1 when it holds it nowhere); -1 when the pillar is full.
int SnapSlot(const Stack& slots, int ownSlot);
// A larger disk lies on a smaller one at the top of the stack; `lastTop` stands for the top of an
// empty pillar.
bool NeedsReset(const Stack& slots, int lastTop);
// The control pillar holds big, medium and small from the bottom, every slot filled.
bool IsSolved(const Stack& slots);
// The height of a pillar's go-up collider for its stack; `heights` are for a top at slot 0, 1, 2.
float GoUpHeight(const Stack& slots, float emptyHeight, const float (&heights)[3]);

} // namespace HanoiRules
