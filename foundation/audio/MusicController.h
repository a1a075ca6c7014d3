#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <array>
#include <memory>
#include <string>

namespace engine {
class AudioSource;
}

class AudioTrackList;
class AudioTrackSettings;

// Background music by key: a random track of the key, cross-faded in on two looping sources that
// take turns. Lives on the persistent hub and plays across scene changes.
class MusicController final : public engine::Component {
public:
    static constexpr float InstantSwitchSeconds = 0.01f;
    static constexpr const char* TowerKey = "tower";
    static constexpr const char* DarkModeKey = "darkMode";

    std::shared_ptr<AudioTrackList> tracklist;
    std::array<engine::Ref<engine::AudioSource>, 2> audioSources;
    int activeSource = 0;
    const AudioTrackSettings* currentTrack = nullptr; // points into tracklist; cleared only by StopMusic
    bool playingSoung = false;
    std::string currentKey; // what a resume plays

    void PlayMusic(const std::string& key);
    void PlayInstantMusic(const std::string& key);
    void ResumeMusic();
    void StopMusic();
    void SetMusic(const AudioTrackSettings& track);
    void SetInstantMusic(const AudioTrackSettings& track);

protected:
    void OnStart() override;

private:
    void Play(const std::string& key, bool instant);
    const AudioTrackSettings* Pick(const std::string& key) const;
    void Switch(const AudioTrackSettings& track, bool instant);
    engine::AudioSource* Source(int index) const;
};
