#pragma once
#include "foundation/audio/AudioSettings.h"
#include <string>

// One speaker's voice blips: the sound entry drawn from for each blip, and how much earlier than a
// blip's end the next may start.
struct NpcSfxConfiguration {
    std::string npc;
    AudioSettings settings; // its id is the speaker's
    float clipLengthOffset = 0.0f;

    const std::string& Npc() const { return npc; }
    const AudioSettings& Settings() const { return settings; }
    float ClipLengthOffset() const { return clipLengthOffset; }
};
