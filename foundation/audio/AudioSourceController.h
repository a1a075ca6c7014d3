#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <string>

namespace engine {
class AudioSource;
}
class AudioSettings;

// Plays sound-table entries on the audio source of its object and gives a pooled source back when a
// one-shot is over (by deactivating the object).
class AudioSourceController final : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource; // the source of this object when not set

    // The id most recently started by PlayWithSettings; never cleared, untouched by bare-clip plays.
    const std::string& CurrentId() const { return currentId; }

    // Starts the entry and returns the chosen clip's length in seconds (0 when nothing could play).
    float PlayWithSettings(const AudioSettings& settings);
    // Gives the source back after `duration` seconds of game time, unless a newer play took it.
    engine::Routine DisableDelayed(float duration);

    // Every play on this source, whoever starts it, takes a new number, so a release waiting for an
    // earlier play can tell that it no longer owns the source.
    int BeginPlay() { return ++playSerial; }
    int PlaySerial() const { return playSerial; }

protected:
    void OnCreate() override;

private:
    engine::AudioSource* Source();

    std::string currentId;
    int playSerial = 0;
    engine::RoutineSlot release; // at most one pending release per source
};
