#pragma once

namespace content::art {

class SpriteSheet;

// The tower's elevator: its stone cabin with the door open and shut, the gears over it, and the
// call pedestal in front.
void AddElevatorArt(SpriteSheet& sheet);

} // namespace content::art
