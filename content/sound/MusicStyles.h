#pragma once
#include "content/sound/synth/SongStyle.h"
#include <string>
#include <string_view>
#include <vector>

namespace content::sound {

// The music of the game by key: each key has its own style, and the cinematics borrow one.
class MusicStyles {
public:
    MusicStyles() = delete;

    // Every key with music, the keys the code names and the ones scenes may use.
    static const std::vector<std::string>& Keys();
    // The style of a key; an unknown key gets the title's.
    static SongStyle For(std::string_view key);
    // The key whose style scores a video cinematic.
    static std::string KeyForVideo(std::string_view videoId);
};

} // namespace content::sound
