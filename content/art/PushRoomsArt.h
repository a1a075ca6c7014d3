#pragma once

namespace content::art {

class SpriteSheet;

// The pieces of the push rooms: the stone ball with its grooves, the ball's goal ring set in the
// floor, the stone blocks that stop a ball and the chest of the ball room; the rabbit room's floor
// switches, turbine bulbs and clone pads; the coloured dice and their switches.
void AddPushRoomsArt(SpriteSheet& sheet);

} // namespace content::art
