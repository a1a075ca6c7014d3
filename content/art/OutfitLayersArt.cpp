/*
 * Draws a character in its own look and again in each alternative look, and registers just the
 * pixels that differ, as a layer to lay over the character's own frame. Both public passes go
 * through clips, facings and poses, and give AddDifference two drawings of the same pose. The
 * layer's name is built from the name of the frame it covers, so the two can be paired.
 */
#include "content/art/OutfitLayersArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/kit/SpriteSheet.h"
#include <algorithm>

namespace content::art {

namespace {

// Rows count downwards, so subtracting moves the pivot up from the feet to the body's centre.
constexpr Point FramePivot{static_cast<float>(CentreX), static_cast<float>(FeetRow - BodyCentreAboveFeet)};

// Both canvases must be the same size, since own's bounds drive every read.
void AddDifference(SpriteSheet& sheet, const std::string& name, const PixelCanvas& own,
                   const PixelCanvas& dressed) {
    int left = own.Width(), top = own.Height(), right = -1, bottom = -1;
    for (int y = 0; y < own.Height(); ++y)
        for (int x = 0; x < own.Width(); ++x)
            if (own.Get(x, y) != dressed.Get(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // No pixel differed, so the box was never opened and nothing is registered.
    if (right < 0) return;
    PixelCanvas cut(right - left + 1, bottom - top + 1);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (own.Get(x, y) != dressed.Get(x, y)) cut.Set(x - left, y - top, dressed.Get(x, y));
    // The pivot is restated from the cut's corner: a box starting at (10, 20) takes 10 and 20 off.
    // It may fall outside the cut.
    sheet.Add(name, std::move(cut),
              {FramePivot.x - static_cast<float>(left), FramePivot.y - static_cast<float>(top)});
}

} // namespace

std::string HeroLayerName(const std::string& part, int choice, const std::string& frame) {
    return "ZadClothing/" + part + "Layer." + std::to_string(choice) + "." + frame;
}

std::string CompanionLayerName(const std::string& part, int choice, const std::string& frame) {
    return "CompanionClothing/" + part + "Layer." + std::to_string(choice) + "." + frame;
}

// AddCompanionLayers picks its poses by the names "Idle" and "Walk", so these must match there.
std::vector<CompanionClipFrames> CompanionClips() {
    std::vector<CompanionClipFrames> clips = {{"Idle", IdleFrames}, {"Walk", WalkFrames}};
    for (const VillagerClip& clip : VillagerClips)
        clips.push_back({clip.name, clip.frames});
    return clips;
}

void AddCompanionLayers(SpriteSheet& sheet, const CharacterLook& own, const std::vector<HeroLayer>& layers) {
    for (const CompanionClipFrames& clip : CompanionClips())
        for (Facing facing : AllFacings) {
            // A std::string, so the comparisons below test the text and not the pointers.
            const std::string name = clip.name;
            std::vector<Pose> poses = name == "Idle"   ? IdlePoses(facing)
                                      : name == "Walk" ? WalkPoses(facing)
                                                       : VillagerClipPoses({clip.name, clip.frames}, facing);
            for (std::size_t i = 0; i < poses.size(); ++i) {
                const std::string frame = FrameName(own.name, clip.name, facing, static_cast<int>(i));
                // Drawn once per pose and compared with every layer.
                const PixelCanvas plain = DrawCharacter(own, facing, poses[i]);
                for (const HeroLayer& layer : layers)
                    AddDifference(sheet, CompanionLayerName(layer.part, layer.choice, frame), plain,
                                  DrawCharacter(layer.look, facing, poses[i]));
            }
        }
}

void AddHeroLayers(SpriteSheet& sheet, const std::vector<HeroLayer>& layers) {
    for (const HeroClip& clip : HeroClips)
        for (Facing facing : AllFacings) {
            const std::vector<Pose> poses = HeroClipPoses(clip, facing);
            for (std::size_t i = 0; i < poses.size(); ++i) {
                const std::string frame = FrameName(HeroName, clip.name, facing, static_cast<int>(i));
                // Layers fit only over frames drawn with this same look.
                const PixelCanvas own = DrawCharacter(HeroLook(), facing, poses[i]);
                for (const HeroLayer& layer : layers)
                    AddDifference(sheet, HeroLayerName(layer.part, layer.choice, frame), own,
                                  DrawCharacter(layer.look, facing, poses[i]));
            }
        }
}

} // namespace content::art
