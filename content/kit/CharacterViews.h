#pragma once
#include <string>
#include <vector>

namespace engine {
struct SpriteTrack;
}

namespace content {

// A character's clip as sprite tracks, one per view: the side view while the animator's "facing"
// (see FacingParameter) says left or right, the back while it says up, else the front. `order`
// picks the clip's frames in turn; `times` places them in the cycle (evenly when empty). Every
// character drawn by the character generator (the hero, the villagers) is animated so.
std::vector<engine::SpriteTrack> CharacterViews(const std::string& who, const std::string& clip,
                                                const std::vector<int>& order,
                                                const std::vector<float>& times = {});
// Frames 0 to count - 1.
std::vector<int> FrameOrder(int count);

} // namespace content
