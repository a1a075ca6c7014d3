#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/audio/AudioClipCustom.h"
#include "foundation/util/SceneSingleton.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine
class AudioSettings;
class AudioSettingsConfiguration;
class AudioSourceController;
class MusicPool;

// The kinds of the service's named sounds.
enum class SoundFamilyKind { OneShot, RandomOneShot, QuarterVolume, Loop, Stop, PlayById, StopById };

// The one sound-effect service: plays sound-table entries by id on pooled sources, bare clips as
// one-shots or loops, the composer's instrument notes and weather songs, and a family of named
// one-line sounds that scenes and animation events call.
class AudioManagerController final : public SceneSingleton<AudioManagerController> {
public:
    // One row of the named-sound family, for scenes that call members by name.
    struct FamilyMember {
        const char* member;
        const char* field; // clip field, or the sound id of a by-id member
        SoundFamilyKind kind;
        void (AudioManagerController::*call)();
    };

    std::shared_ptr<AudioSettingsConfiguration> configuration;
    engine::Ref<MusicPool> sfxPool; // the pool on this object when not set

    // Clip fields of the named sounds, set by the scene.
#define ZAD_SFX_FIELD_OneShot(field) AudioClipCustom field;
#define ZAD_SFX_FIELD_RandomOneShot(field) std::vector<AudioClipCustom> field;
#define ZAD_SFX_FIELD_QuarterVolume(field) AudioClipCustom field;
#define ZAD_SFX_FIELD_Loop(field) AudioClipCustom field;
#define ZAD_SFX_FIELD_Stop(field)
#define ZAD_SFX_FIELD_PlayById(id)
#define ZAD_SFX_FIELD_StopById(id)
#define ZAD_SFX(kind, member, field) ZAD_SFX_FIELD_##kind(field)
#include "foundation/audio/AudioFamilyList.inc"
#undef ZAD_SFX

    // Play and stop by sound id. Plays return the clip length in seconds (0 when nothing plays),
    // which callers use as a wait.
    float PlaySFX(std::string_view id);
    float PlaySFX(const AudioSettings& settings);
    float PlaySFX(std::string_view id, AudioSourceController& overrideSource);
    void StopSFX(std::string_view id);

    // Play and stop by clip.
    void PlaySFX(std::shared_ptr<engine::AudioClip> clip, float volume, float pitch, std::string_view id);
    void PlayCustomSFX(std::shared_ptr<engine::AudioClip> clip, float volume, float pitch);
    void PlaySFX(const AudioClipCustom& settings);
    void PlaySFX(const AudioClipCustom& settings, float volume);
    void PlaySFXLoop(std::shared_ptr<engine::AudioClip> clip, float volume, float pitch);
    void PlaySFXLoop(const AudioClipCustom& settings);
    void StopSFX(const std::shared_ptr<engine::AudioClip>& clip);
    void StopSFX(const AudioClipCustom& settings);
    // Takes a source the way a play does and silences it: a no-op unless every source is busy.
    void StopSFX();
    engine::Routine DisableSourceDelay(engine::AudioSource& source);

    // Notes and weather songs of the composer, loaded by path at every call. The argument is an
    // Enums::TypeOfInstrument (notes) or Enums::TypeOgSong (songs) value; others play nothing.
    void PlayA(int type);
    void PlayG(int type);
    void PlayE(int type);
    void PlayD(int type);
    void PlayC(int type);
    void PlayCompleteSong(int type);

    // The named-sound family.
#define ZAD_SFX(kind, member, field) void member();
#include "foundation/audio/AudioFamilyList.inc"
#undef ZAD_SFX

    static const std::vector<FamilyMember>& Family();
    // The clip field of a family row by name, or null (a by-id row, a wrong kind or an unknown name).
    AudioClipCustom* SingleField(std::string_view field);
    std::vector<AudioClipCustom>* ArrayField(std::string_view field);

#undef ZAD_SFX_FIELD_OneShot
#undef ZAD_SFX_FIELD_RandomOneShot
#undef ZAD_SFX_FIELD_QuarterVolume
#undef ZAD_SFX_FIELD_Loop
#undef ZAD_SFX_FIELD_Stop
#undef ZAD_SFX_FIELD_PlayById
#undef ZAD_SFX_FIELD_StopById

protected:
    void InitializeSingleton() override;

private:
    MusicPool* Pool();
    // A pooled source (slot 0 when all are busy) set to the volume and pitch, its play numbered.
    engine::AudioSource* TakeSource(float volume, float pitch);
    void PlayNote(int type, int note);
    void PlayOneShotField(const AudioClipCustom& field, float volume);
    void PlayRandomField(const std::vector<AudioClipCustom>& field);
};
