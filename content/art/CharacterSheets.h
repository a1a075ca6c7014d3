#pragma once
#include "content/art/CharacterArt.h"
#include <string>
#include <vector>

namespace content::art {

class SpriteSheet;

inline constexpr int IdleFrames = 4;
inline constexpr int WalkFrames = 4;
inline constexpr Facing AllFacings[] = {Facing::Down, Facing::Up, Facing::Side};

// The name of a character's frame: "<who>.<clip>.<facing>.<index>".
std::string FrameName(const std::string& who, const std::string& clip, Facing facing, int index);

// A character's standing and walking frames in the three views, as every villager has them.
void AddCharacterFrames(SpriteSheet& sheet, const CharacterLook& look);

// What villagers do besides standing and walking: talk with their hands, cheer (glad or thankful)
// and droop (sad, scared or cross), each in the three views.
struct VillagerClip {
    const char* name;
    int frames;
};
inline constexpr VillagerClip VillagerClips[] = {{"Talk", 2}, {"Cheer", 2}, {"Droop", 2}};
// Standing, walking and the villager clips.
void AddVillagerFrames(SpriteSheet& sheet, const CharacterLook& look);

// A look in the everyday shoes: the colour ramps of the skin, the muzzle, the hair, shirt and pants.
CharacterLook MakeLook(const char* name, Species species, Ramp skin, Ramp light, Ramp hair, Ramp shirt,
                       Ramp pants);

// The villagers' looks: one colour set per character, over the species the generator knows.
const std::vector<CharacterLook>& VillagerLooks();

// The story's cast beyond the village: the coyote father, who the cult master becomes, and the
// cult's wolves; the elephant, the mouse, the eagle, the parrot, the wolf, the chameleon and the beaver.
inline constexpr const char* CoyoteName = "Coyote";
inline constexpr const char* CultMasterName = "CultMaster";
inline constexpr const char* CultMinionName = "CultMinion";
const std::vector<CharacterLook>& CastLooks();

// Zad: his look, his standing and walking frames and the poses of his action clips.
const CharacterLook& HeroLook();
inline constexpr const char* HeroName = "Zad";
struct HeroClip {
    const char* name;
    int frames;
};
inline constexpr HeroClip HeroClips[] = {{"Idle", IdleFrames}, {"Walk", WalkFrames}, {"Action", 2},
                                         {"Chop", 3},          {"Pickaxe", 3},       {"Shovel", 3},
                                         {"Water", 2},         {"Roll", 4},          {"Victory", 2}};
void AddHeroFrames(SpriteSheet& sheet);
// The poses of one of Zad's clips in a view, as many as the clip has frames.
std::vector<Pose> HeroClipPoses(const HeroClip& clip, Facing facing);
// The poses of a villager clip in a view, as many as the clip has frames.
std::vector<Pose> VillagerClipPoses(const VillagerClip& clip, Facing facing);

} // namespace content::art
