#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}
class AudioId;

// One entry of the sound table: the clips an id may sound, how loud, at which pitch range, looped
// or not. Each read of RandomClip and Pitch draws anew from the game-wide generator.
class AudioSettings {
public:
    std::string id;
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    float volume = 1.0f;
    float minRandomPitch = 1.0f;
    float maxRandomPitch = 1.0f; // both bounds can be drawn
    bool isLoop = false;
    std::shared_ptr<AudioId> audioIdAsset; // authoring link only; playing never reads it

    const std::string& Id() const { return id; }
    const std::vector<std::shared_ptr<engine::AudioClip>>& Clips() const { return clips; }
    // Null when the entry has no clips.
    std::shared_ptr<engine::AudioClip> RandomClip() const;
    float Volume() const { return volume; }
    float Pitch() const;
    float MinPitch() const { return minRandomPitch; }
    float MaxPitch() const { return maxRandomPitch; }
    bool IsLoop() const { return isLoop; }
    const std::shared_ptr<AudioId>& AudioIdAsset() const { return audioIdAsset; }
};
