#pragma once
#include "engine/core/Component.h"
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class AudioMixerGroup;

// Plays a clip on its object, plus one-shots over it. Plays in real time: the time scale does not
// touch it. Deactivating the object (or disabling the source) stops everything it plays.
class AudioSource final : public Component {
public:
    // A one-shot in flight. `serial` tells one-shots apart across frames (a backend keeps a voice
    // per serial); a source's serials only grow.
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1.0f;
        float time = 0.0f;
        std::uint64_t serial = 0;
    };

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;  // nothing sounds by itself unless the scene asks
    float spatialBlend = 0.0f; // 0 = 2D, 1 = 3D
    AudioMixerGroup* outputAudioMixerGroup = nullptr;

    // Starts the clip from the beginning (also when paused). Refused while inactive.
    void Play();
    // Plays the clip once beside whatever the source plays; it takes the source's pitch and volume.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    void Stop(); // the clip and every one-shot
    void Pause();
    void UnPause();

    bool IsPlaying() const; // the clip or any one-shot sounds
    bool IsPaused() const { return paused; }
    float Time() const { return time; }
    void SetTime(float seconds);
    int OneShotCount() const { return static_cast<int>(oneShots.size()); }
    // The one-shots sounding now, oldest first; ended ones are gone after the frame they end in.
    const std::vector<OneShot>& OneShots() const { return oneShots; }
    // The main clip plays (or is paused mid-play), one-shots aside.
    bool IsClipPlaying() const { return playing; }
    // What the backend plays at: volume times the mixer group's gain, 0 when muted.
    float EffectiveVolume() const;

    // Moves playing time on by real seconds; the audio system calls it once per frame.
    void Advance(float unscaledSeconds);

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    bool playing = false; // the main clip
    bool paused = false;
    float time = 0.0f;
    std::vector<OneShot> oneShots;
    std::uint64_t nextSerial = 1;
};

} // namespace engine
