#pragma once
#include "content/art/CharacterArt.h"
#include <string>
#include <vector>

namespace content::art {

class SpriteSheet;

// One choice laid over Zad: his look with that choice's colours, `part` naming what it changes.
struct HeroLayer {
    const char* part;
    int choice;
    CharacterLook look;
};

// For every frame of Zad and every layer, the pixels that differ from his own frame, cut to their
// box and pinned to the frame's pivot; a frame the choice leaves as it is gets no layer.
void AddHeroLayers(SpriteSheet& sheet, const std::vector<HeroLayer>& layers);
// The same over a companion's frames (standing, walking and the villager clips), `own` being its
// look and each layer's look that companion in another choice.
void AddCompanionLayers(SpriteSheet& sheet, const CharacterLook& own, const std::vector<HeroLayer>& layers);

// "ZadClothing/<part>Layer.<choice>.<frame>", the frame being a name FrameName gives.
std::string HeroLayerName(const std::string& part, int choice, const std::string& frame);
// "CompanionClothing/<part>Layer.<choice>.<frame>".
std::string CompanionLayerName(const std::string& part, int choice, const std::string& frame);

// The companions' frames: each clip with its frame count, as AddVillagerFrames draws them.
struct CompanionClipFrames {
    const char* name;
    int frames;
};
std::vector<CompanionClipFrames> CompanionClips();

} // namespace content::art
