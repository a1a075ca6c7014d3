#pragma once
#include "content/art/kit/PixelCanvas.h"
#include <string>
#include <vector>

namespace content::art {

// Kinds of heads the character generator draws: the hero is a boy, the villagers are animals.
enum class Species {
    Human,
    Dog,
    Pig,
    Owl,
    Cat,
    Rabbit,
    Bear,
    Turtle,
    Coyote,
    Wolf,
    Elephant,
    Mouse,
    Eagle,
    Parrot,
    Chameleon,
    Beaver
};

// Birds have wings for arms.
bool Winged(Species species);

// The three views drawn; left is the side view mirrored by whoever shows it.
enum class Facing { Down, Up, Side };

// What a character looks like: its species and a colour set.
struct CharacterLook {
    std::string name;
    Species species = Species::Human;
    Ramp skin;  // skin, fur or feathers
    Ramp light; // muzzle, belly, inner ears
    Ramp hair;  // hair, ear tips, tufts
    Ramp shirt;
    Ramp pants;
    Ramp shoes;
    Ink eye = Ink::Hex(0x24182e);
};

// What the character holds in a pose.
enum class HeldTool { None, Axe, Pickaxe, Shovel, WateringCan };

// One posture: how far the body sinks, which foot is lifted, where the hands are and what they hold.
// Hand points are in frame pixels; unset ones hang at the sides.
struct Pose {
    int bob = 0;       // the upper body sinks this many pixels
    int liftLeft = 0;  // front and back views: the left foot lifted
    int liftRight = 0; // ... and the right one
    int stride = 0;    // side view: the near foot this far forward, the far foot as far back
    int liftFar = 0;   // side view: the far foot lifted
    bool handsSet = false;
    Point nearHand; // side view: the visible arm; front view: the right-hand side of the picture
    Point farHand;  // front view: the left-hand side
    HeldTool tool = HeldTool::None;
    int toolAngle = 0;       // degrees clockwise from pointing straight up
    bool toolBehind = false; // drawn behind the body (seen from the back)
    bool pouring = false;    // water falls from the can
    bool happy = false;      // an open smile
    int roll = -1;           // 0..3: curled up and turned by quarter turns; -1: standing
};

// Frames are this big; the feet stand on this row, the picture's middle column is CentreX.
inline constexpr int FrameSize = 40;
inline constexpr int FeetRow = 36;
inline constexpr int CentreX = 20;
// The object's place (a character's collider centre) lies this many pixels above the soles.
inline constexpr int BodyCentreAboveFeet = 10;

// Draws one frame of a character in a view and a pose, outlined, on a FrameSize square.
PixelCanvas DrawCharacter(const CharacterLook& look, Facing facing, const Pose& pose);

// The standing and walking poses every character shares: two breaths and four steps.
std::vector<Pose> IdlePoses(Facing facing);
std::vector<Pose> WalkPoses(Facing facing);

const char* FacingName(Facing facing);

} // namespace content::art
