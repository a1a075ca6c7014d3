#pragma once

#include "content/names/TowerRooms.h"

namespace engine {
class Runtime;
}

namespace content {

// The golden glass room, through the doorway in the north wall of the glass room (floor 41): the
// coyote cult master speaks, the video of Hanzo's death plays, and Zad is led out and sent back to
// the forest into the endless night. Also reached by the developer jump
// (`zad --scene 055_Tower_GoldenGlass`), which brings the hub and the hero along.
// The staff's room, through the doorway in the north wall of the story picture's boards hall: the
// coyote father waits by the pedestal and tells Zad to solve it; reading the pedestal wakes its
// letters, the staff appears on the rock, and the father takes it and leaves with his minions
// through the south door, Zad after them into the golden glass room.
inline constexpr const char* StaffSmokeTemplate = "StaffSmoke";

void RegisterStoryRooms(engine::Runtime& runtime);

} // namespace content
