/*
 * Turns each character's look into named frames on a sprite sheet. A clip name and a view pick a
 * list of poses, the list is fitted to the clip's frame count, and each pose is drawn and added
 * under a name built from character, clip, view and index. Heroes and villagers choose poses by
 * separate clip tables but share the pose builders and the drawing step. The looks are fixed
 * tables built once, and the poses can also be fetched without drawing anything.
 */
#include "content/art/CharacterSheets.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"
#include <string>

namespace content::art {

namespace {

// With the present constants this is (20, 26): the middle column, ten pixels above the soles.
// Every pose shares it, so a character doesn't shift on its place when the frame changes.
constexpr Point FramePivot{static_cast<float>(CentreX), static_cast<float>(FeetRow - BodyCentreAboveFeet)};

// Setting handsSet makes the two points count; without it the hands hang at the sides. The near
// hand comes first, which in front and back views is the right-hand side of the picture.
Pose Hands(Point nearHand, Point farHand, int bob = 0) {
    Pose p;
    p.bob = bob;
    p.handsSet = true;
    p.nearHand = nearHand;
    p.farHand = farHand;
    return p;
}

// Works on a copy, so the hands and bob given by Hands stay as they were.
Pose Holding(Pose p, HeldTool tool, int angle, bool behind = false) {
    p.tool = tool;
    p.toolAngle = angle;
    p.toolBehind = behind;
    return p;
}

// In the front and back views the hands mirror each other about CentreX: 23.5 and 16.5 are both
// 3.5 from 20. The second pose lifts them, as a smaller y is higher.
std::vector<Pose> ActionPoses(Facing f) {
    switch (f) {
    case Facing::Side:
        return {Hands({26.5f, 25.0f}, {24.0f, 25.5f}), Hands({28.5f, 24.0f}, {25.5f, 24.5f})};
    case Facing::Up:
        return {Hands({24.5f, 23.0f}, {15.5f, 23.0f}), Hands({24.5f, 21.5f}, {15.5f, 21.5f})};
    case Facing::Down:
        break;
    }
    return {Hands({23.5f, 25.5f}, {16.5f, 25.5f}), Hands({23.5f, 24.0f}, {16.5f, 24.0f})};
}

// Wind-up, overhead, strike: the axe and the pickaxe swing alike.
std::vector<Pose> SwingPoses(Facing f, HeldTool tool) {
    switch (f) {
    case Facing::Side:
        // Angles run clockwise from straight up: -70 leans back over the shoulder, 10 is nearly
        // upright and 100 is just past level in front. The strike also sinks the body by one
        // pixel.
        return {Holding(Hands({17.5f, 15.5f}, {18.5f, 17.0f}), tool, -70),
                Holding(Hands({21.5f, 12.5f}, {20.5f, 14.0f}), tool, 10),
                Holding(Hands({27.5f, 24.5f}, {25.5f, 24.5f}, 1), tool, 100)};
    case Facing::Up:
        // Seen from the back, the raised tool is still drawn over the body; once it comes down in
        // front of him, the body must cover it.
        return {Holding(Hands({24.5f, 10.5f}, {22.0f, 11.5f}), tool, -10),
                Holding(Hands({23.5f, 14.5f}, {21.0f, 15.5f}), tool, 20, true),
                Holding(Hands({22.5f, 22.5f}, {19.5f, 22.5f}, 1), tool, 170, true)};
    case Facing::Down:
        break;
    }
    return {Holding(Hands({24.5f, 9.5f}, {22.0f, 10.5f}), tool, -10),
            Holding(Hands({24.5f, 17.5f}, {22.0f, 18.0f}), tool, 60),
            Holding(Hands({22.5f, 28.5f}, {19.5f, 27.5f}, 1), tool, 170)};
}

std::vector<Pose> ShovelPoses(Facing f) {
    const HeldTool s = HeldTool::Shovel;
    const bool behind = f == Facing::Up;
    if (f == Facing::Side)
        return {Holding(Hands({23.5f, 22.5f}, {21.5f, 21.5f}), s, 155),
                Holding(Hands({24.5f, 24.5f}, {22.5f, 23.5f}, 1), s, 165),
                Holding(Hands({23.5f, 20.5f}, {21.5f, 20.0f}), s, 120)};
    // Front and back views share hands and angles and differ only in whether the body hides the
    // shovel. Near 180 the tool points down into the ground; 150 swings it up with the load.
    return {Holding(Hands({24.5f, 23.5f}, {21.5f, 22.5f}), s, 175, behind),
            Holding(Hands({24.5f, 25.0f}, {21.5f, 24.0f}, 1), s, 178, behind),
            Holding(Hands({24.5f, 21.0f}, {21.5f, 20.5f}), s, 150, behind)};
}

std::vector<Pose> WaterPoses(Facing f) {
    const HeldTool can = HeldTool::WateringCan;
    const bool behind = f == Facing::Up;
    const Point hand = f == Facing::Side ? Point{25.5f, 21.5f} : Point{25.5f, 22.5f};
    const Point other = f == Facing::Side ? Point{23.0f, 23.5f} : Point{14.5f, 26.5f};
    // The can is held level first, then tipped by 35 degrees with the body a pixel lower. Only
    // that second pose lets water fall.
    Pose tilt = Holding(Hands(hand, other), can, 0, behind);
    Pose pour = Holding(Hands(hand, other, 1), can, 35, behind);
    pour.pouring = true;
    return {tilt, pour};
}

// The turn is the same for every view, so no facing is taken. Index 0 is already curled up, since
// standing is -1.
std::vector<Pose> RollPoses() {
    std::vector<Pose> poses(4);
    for (int i = 0; i < 4; ++i)
        poses[static_cast<size_t>(i)].roll = i;
    return poses;
}

std::vector<Pose> VictoryPoses(Facing f) {
    Pose up =
        f == Facing::Side ? Hands({22.5f, 10.5f}, {19.5f, 11.5f}) : Hands({26.5f, 11.5f}, {13.5f, 11.5f});
    up.happy = true;
    Pose higher = up;
    higher.nearHand.y -= 1.0f;
    higher.farHand.y -= 1.0f;
    // A negative bob lifts the body, by the same pixel the hands rise, so the whole figure moves
    // up together.
    higher.bob = -1;
    return {up, higher};
}

std::vector<Pose> HeroPoses(const std::string& clip, Facing f) {
    if (clip == "Idle") return IdlePoses(f);
    if (clip == "Walk") return WalkPoses(f);
    if (clip == "Action") return ActionPoses(f);
    if (clip == "Chop") return SwingPoses(f, HeldTool::Axe);
    if (clip == "Pickaxe") return SwingPoses(f, HeldTool::Pickaxe);
    if (clip == "Shovel") return ShovelPoses(f);
    if (clip == "Water") return WaterPoses(f);
    if (clip == "Roll") return RollPoses();
    // Any name not matched above ends here, "Victory" included. A new entry in HeroClips needs its
    // own branch, or it shows the cheering poses.
    return VictoryPoses(f);
}

// The hands are left unset and hang, while the body sinks one pixel, then two.
std::vector<Pose> DroopPoses() {
    Pose low;
    low.bob = 1;
    Pose lower;
    lower.bob = 2;
    return {low, lower};
}

std::vector<Pose> VillagerPoses(const std::string& clip, Facing f) {
    if (clip == "Talk") return ActionPoses(f);
    if (clip == "Cheer") return VictoryPoses(f);
    return DroopPoses();
}

void AddPoses(SpriteSheet& sheet, const CharacterLook& look, const std::string& clip, Facing facing,
              const std::vector<Pose>& poses) {
    // The position in the list becomes the frame index, so reordering poses reorders the
    // animation.
    for (size_t i = 0; i < poses.size(); ++i)
        sheet.Add(FrameName(look.name, clip, facing, static_cast<int>(i)),
                  DrawCharacter(look, facing, poses[i]), FramePivot);
}

} // namespace

std::string FrameName(const std::string& who, const std::string& clip, Facing facing, int index) {
    return who + "." + clip + "." + FacingName(facing) + "." + std::to_string(index);
}

void AddCharacterFrames(SpriteSheet& sheet, const CharacterLook& look) {
    for (Facing f : AllFacings) {
        AddPoses(sheet, look, "Idle", f, IdlePoses(f));
        AddPoses(sheet, look, "Walk", f, WalkPoses(f));
    }
}

void AddVillagerFrames(SpriteSheet& sheet, const CharacterLook& look) {
    AddCharacterFrames(sheet, look);
    for (const VillagerClip& clip : VillagerClips)
        for (Facing f : AllFacings) {
            std::vector<Pose> poses = VillagerPoses(clip.name, f);
            // A list that is too short repeats its last pose and one that is too long is cut: two
            // poses for a three-frame clip would give first, second, second. The list must not be
            // empty, because back() needs an element.
            poses.resize(static_cast<size_t>(clip.frames), poses.back());
            AddPoses(sheet, look, clip.name, f, poses);
        }
}

const std::vector<CharacterLook>& VillagerLooks() {
    using namespace Palette;
    static const std::vector<CharacterLook> looks = {
        MakeLook("Dog", Species::Dog, FurTan, FurWhite, FurBrown, ClothBlue, ClothCream),
        MakeLook("Pig", Species::Pig, PigPink, PigSnout, PigPink, ClothGreen, ClothBlue),
        MakeLook("Owl", Species::Owl, Feathers, FurWhite, FurBrown, ClothPurple, DarkWood),
        MakeLook("Cat", Species::Cat, FurOrange, FurWhite, FurOrange, ClothYellow, ClothBlue),
        MakeLook("Rabbit", Species::Rabbit, FurWhite, PigSnout, FurWhite, ClothRed, ClothCream),
        MakeLook("Bear", Species::Bear, FurBrown, FurTan, FurBrown, ClothGreen, DarkWood),
    };
    return looks;
}

const std::vector<CharacterLook>& CastLooks() {
    using namespace Palette;
    // Names must differ even where the species is the same, as with the two coyotes, because the
    // name is what keeps their frames apart.
    static const std::vector<CharacterLook> looks = {
        MakeLook(CoyoteName, Species::Coyote, FurTan, Sand, FurBrown, ClothGreen, DarkWood),
        MakeLook(CultMasterName, Species::Coyote, Cliff, FurGray, CaveStone, Night, ClothPurple),
        MakeLook(CultMinionName, Species::Wolf, CaveStone, FurGray, Night, ClothPurple, Night),
        MakeLook("Elephant", Species::Elephant, FurGray, PigSnout, FurGray, ClothYellow, ClothBlue),
        MakeLook("Eagle", Species::Eagle, FurWhite, FurWhite, FurBrown, FurBrown, DarkWood),
        MakeLook("Parrot", Species::Parrot, Leaves, ClothYellow, ClothRed, ClothBlue, ClothCream),
        MakeLook("Wolf", Species::Wolf, FurGray, FurWhite, FurGray, ClothRed, DarkWood),
        MakeLook("Chameleon", Species::Chameleon, Grass, ClothYellow, Leaves, ClothPurple, ClothCream),
        MakeLook("Beaver", Species::Beaver, FurBrown, FurTan, DarkWood, ClothBlue, ClothCream),
    };
    return looks;
}

const CharacterLook& HeroLook() {
    using namespace Palette;
    static const CharacterLook look =
        MakeLook(HeroName, Species::Human, SkinLight, SkinLight, HairBrown, ClothRed, ClothBlue);
    return look;
}

// Idle and Walk are entries of HeroClips, so AddCharacterFrames isn't called here; it would add
// those names a second time. The table's 27 frames in three views make 81.
void AddHeroFrames(SpriteSheet& sheet) {
    const CharacterLook& look = HeroLook();
    for (const HeroClip& clip : HeroClips)
        for (Facing f : AllFacings) {
            std::vector<Pose> poses = HeroPoses(clip.name, f);
            poses.resize(static_cast<size_t>(clip.frames), poses.back());
            AddPoses(sheet, look, clip.name, f, poses);
        }
}

// The eye keeps the default ink of CharacterLook. The name is copied into a string, so it must not
// be null.
CharacterLook MakeLook(const char* name, Species species, Ramp skin, Ramp light, Ramp hair, Ramp shirt,
                       Ramp pants) {
    CharacterLook look;
    look.name = name;
    look.species = species;
    look.skin = skin;
    look.light = light;
    look.hair = hair;
    look.shirt = shirt;
    look.pants = pants;
    look.shoes = Palette::Shoes;
    return look;
}

// Fits the list just as AddHeroFrames does, so pose i here is the one drawn in frame i. Change
// both together.
std::vector<Pose> HeroClipPoses(const HeroClip& clip, Facing facing) {
    std::vector<Pose> poses = HeroPoses(clip.name, facing);
    poses.resize(static_cast<size_t>(clip.frames), poses.back());
    return poses;
}

// The same pairing holds with AddVillagerFrames.
std::vector<Pose> VillagerClipPoses(const VillagerClip& clip, Facing facing) {
    std::vector<Pose> poses = VillagerPoses(clip.name, facing);
    poses.resize(static_cast<size_t>(clip.frames), poses.back());
    return poses;
}

} // namespace content::art
