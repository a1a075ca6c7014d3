/*
 * Plays sound effects through pooled audio sources. A play by id looks up a table entry and leaves
 * the source to its AudioSourceController; a play by clip sets the source up here and, unless it
 * loops, starts a routine that deactivates the source after the clip's length. Stopping by id or
 * clip walks the pool and deactivates the objects that match. An included list generates one
 * member function per named sound, and the same list feeds Family, whose rows InitializeSingleton
 * registers as handlers, and the lookups from a field's name to its clips.
 */
#include "foundation/audio/AudioManagerController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "foundation/audio/AudioSettings.h"
#include "foundation/audio/AudioSettingsConfiguration.h"
#include "foundation/audio/AudioSourceController.h"
#include "foundation/audio/Audios.h"
#include "foundation/audio/MusicPool.h"
#include <array>

namespace {

constexpr float QuarterVolume = 0.25f;
constexpr float CompleteSongVolume = 0.8f;

// Note clips by instrument (Enums::TypeOfInstrument) and note, in the order A, G, E, D, C.
constexpr std::array<std::array<const char*, 5>, 5> NotePaths = {{
    {"MusicWindow/Ukelele/Ukulele_1", "MusicWindow/Ukelele/Ukulele_2", "MusicWindow/Ukelele/Ukulele_3",
     "MusicWindow/Ukelele/Ukulele_4", "MusicWindow/Ukelele/Ukulele_5"},
    {"MusicWindow/Bongos/Bongos_1", "MusicWindow/Bongos/Bongos_2", "MusicWindow/Bongos/Bongos_3",
     "MusicWindow/Bongos/Bongos_4", "MusicWindow/Bongos/Bongos_5"},
    {"MusicWindow/Melodica/Melodica_1", "MusicWindow/Melodica/Melodica_2", "MusicWindow/Melodica/Melodica_3",
     "MusicWindow/Melodica/Melodica_4", "MusicWindow/Melodica/Melodica_5"},
    {"MusicWindow/Flauta/Flauta_1", "MusicWindow/Flauta/Flauta_2", "MusicWindow/Flauta/Flauta_3",
     "MusicWindow/Flauta/Flauta_4", "MusicWindow/Flauta/Flauta_5"},
    {"MusicWindow/Sax/Sax_1", "MusicWindow/Sax/Sax_2", "MusicWindow/Sax/Sax_3", "MusicWindow/Sax/Sax_4",
     "MusicWindow/Sax/Sax_5"},
}};

// Weather songs by Enums::TypeOgSong: rain, heat, wind, fog, earthquake.
constexpr std::array<const char*, 5> SongPaths = {
    "MusicWindow/CompleteSongs/New/Clima_1", "MusicWindow/CompleteSongs/New/Clima_2",
    "MusicWindow/CompleteSongs/New/Clima_3", "MusicWindow/CompleteSongs/New/Clima_6",
    "MusicWindow/CompleteSongs/New/Clima_7"};

// Gives null, with a warning logged, when nothing is found, so callers test the result and skip
// the play.
std::shared_ptr<engine::AudioClip> LoadClip(const char* path) {
    std::shared_ptr<engine::AudioClip> clip = engine::Resources::Load<engine::AudioClip>(path);
    if (!clip) engine::Log::Warning(std::string("There is no audio clip at ") + path);
    return clip;
}

} // namespace

void AudioManagerController::InitializeSingleton() {
    for (const FamilyMember& row : Family()) {
        // Copied out of the row so that the lambda captures the member pointer itself and not a
        // reference into the table.
        void (AudioManagerController::*call)() = row.call;
        RegisterHandler(row.member, [this, call] { (this->*call)(); });
    }
}

MusicPool* AudioManagerController::Pool() {
    // Looked up on first need and again whenever the Ref is empty, so a pool assigned beforehand
    // is kept. Callers still have to handle null, which is returned after the error is logged.
    if (!sfxPool) sfxPool = engine::Ref<MusicPool>(GetComponent<MusicPool>());
    if (!sfxPool)
        engine::Log::Error("AudioManagerController has no sfxPool; add a MusicPool to its object.",
                           &GetObject());
    return sfxPool.Get();
}

// The result is whatever PlayWithSettings returns, or 0 when nothing could be played: no table, no
// entry for the id, an entry without clips, no pool or no source.
float AudioManagerController::PlaySFX(std::string_view id) {
    if (!configuration) {
        engine::Log::Error("AudioManagerController has no sound table; set its configuration.", &GetObject());
        return 0.0f;
    }
    const AudioSettings* settings = configuration->GetAudioById(id);
    return settings ? PlaySFX(*settings) : 0.0f;
}

float AudioManagerController::PlaySFX(const AudioSettings& settings) {
    // Checked before taking a source, so an empty entry never holds one.
    if (settings.clips.empty()) {
        engine::Log::Warning("Audio Id: " + settings.id + " has no clips.", &GetObject());
        return 0.0f;
    }
    MusicPool* pool = Pool();
    if (!pool) return 0.0f;
    AudioSourceController* source = pool->GetObject<AudioSourceController>(true);
    return source ? source->PlayWithSettings(settings) : 0.0f;
}

// Plays on the caller's source and does not touch the pool, so this overload works without a
// MusicPool.
float AudioManagerController::PlaySFX(std::string_view id, AudioSourceController& overrideSource) {
    if (!configuration) {
        engine::Log::Error("AudioManagerController has no sound table; set its configuration.", &GetObject());
        return 0.0f;
    }
    const AudioSettings* settings = configuration->GetAudioById(id);
    return settings ? overrideSource.PlayWithSettings(*settings) : 0.0f;
}

void AudioManagerController::StopSFX(std::string_view id) {
    MusicPool* pool = Pool();
    if (!pool) return;
    for (const engine::Ref<engine::Object>& slot : pool->PooledObjects()) {
        engine::Object* pooled = slot.Get();
        if (!pooled) continue;
        AudioSourceController* controller = pooled->GetComponent<AudioSourceController>();
        // The loop does not stop at the first match: one id can be on several sources at once, and
        // each of them is deactivated.
        if (controller && controller->CurrentId() == id) pooled->SetActive(false);
    }
}

// The id is ignored: the clip is already given, so no table lookup takes place.
void AudioManagerController::PlaySFX(std::shared_ptr<engine::AudioClip> clip, float volume, float pitch,
                                     std::string_view /*id*/) {
    PlayCustomSFX(std::move(clip), volume, pitch);
}

// The common start of one-shot and looped plays by clip. Returns null when there is no pool or the
// pool yields no source. The caller still has to set the clip and start the source.
engine::AudioSource* AudioManagerController::TakeSource(float volume, float pitch) {
    MusicPool* pool = Pool();
    engine::AudioSource* source = pool ? pool->GetObject<engine::AudioSource>(true) : nullptr;
    if (!source) return nullptr;
    // Must come before DisableSourceDelay reads PlaySerial, so that the routine records the serial
    // belonging to this play.
    if (AudioSourceController* controller = source->GetComponent<AudioSourceController>())
        controller->BeginPlay();
    source->pitch = pitch;
    source->volume = volume;
    return source;
}

void AudioManagerController::PlayCustomSFX(std::shared_ptr<engine::AudioClip> clip, float volume,
                                           float pitch) {
    // Checked before taking a source: a source taken for nothing would never be given back.
    if (!clip) return;
    engine::AudioSource* source = TakeSource(volume, pitch);
    if (!source) return;
    // PlayOneShot is given the clip anyway, but the source needs it too: StopSFX finds the source
    // by its clip, and DisableSourceDelay reads its waiting time from there. It therefore has to
    // be set before the routine starts.
    source->clip = clip;
    source->PlayOneShot(clip);
    StartRoutine(DisableSourceDelay(*source));
}

// Takes the volume stored with the clip; the overload with a volume parameter replaces it instead.
void AudioManagerController::PlaySFX(const AudioClipCustom& settings) {
    PlayCustomSFX(settings.audioClip, settings.volume, 1.0f);
}

void AudioManagerController::PlaySFX(const AudioClipCustom& settings, float volume) {
    PlayCustomSFX(settings.audioClip, volume, 1.0f);
}

void AudioManagerController::PlaySFXLoop(std::shared_ptr<engine::AudioClip> clip, float volume, float pitch) {
    if (!clip) return;
    engine::AudioSource* source = TakeSource(volume, pitch);
    if (!source) return;
    source->clip = std::move(clip);
    // A loop has no end to wait for, so no DisableSourceDelay is started and the source stays
    // active until something deactivates it, such as StopSFX with the same clip.
    source->loop = true;
    source->Play();
}

void AudioManagerController::PlaySFXLoop(const AudioClipCustom& settings) {
    PlaySFXLoop(settings.audioClip, 1.0f, 1.0f);
}

void AudioManagerController::StopSFX(const std::shared_ptr<engine::AudioClip>& clip) {
    MusicPool* pool = Pool();
    if (!pool) return;
    for (const engine::Ref<engine::Object>& slot : pool->PooledObjects()) {
        engine::Object* pooled = slot.Get();
        if (!pooled) continue;
        engine::AudioSource* source = pooled->GetComponent<engine::AudioSource>();
        // Clips are compared by pointer. A source without a clip is deactivated too, whichever
        // clip was asked for.
        if (source && (source->clip == clip || !source->clip)) pooled->SetActive(false);
    }
}

void AudioManagerController::StopSFX(const AudioClipCustom& settings) {
    StopSFX(settings.audioClip);
}

void AudioManagerController::StopSFX() {
    MusicPool* pool = Pool();
    engine::AudioSource* source = pool ? pool->GetObject<engine::AudioSource>(true) : nullptr;
    if (!source) return;
    source->Stop();
    source->GetObject().SetActive(false);
}

engine::Routine AudioManagerController::DisableSourceDelay(engine::AudioSource& source) {
    // The source can be destroyed during the wait, so a Ref that can be tested afterwards takes
    // the place of the plain reference.
    engine::Ref<engine::AudioSource> target(source);
    const std::shared_ptr<engine::AudioClip> clip = source.clip;
    engine::Ref<AudioSourceController> controller(source.GetComponent<AudioSourceController>());
    // Marks this play. If the source is taken again during the wait and the serial has gone from 4
    // to 5, the routine ends without cutting off the newer sound.
    const int play = controller ? controller->PlaySerial() : 0;
    co_await engine::WaitForSeconds{clip ? clip->length : 0.0f};
    if (!target) co_return;
    // A newer play owns the source now; without a controller, the clip tells.
    if (controller ? controller->PlaySerial() != play : target->clip != clip) co_return;
    target->GetObject().SetActive(false);
}

// An instrument outside the table is ignored without a log. The note is used as an index directly
// and must be 0 to 4; the functions below pass constants in that range. PlayE(1) asks for
// NotePaths[1][2], which is Bongos_3.
void AudioManagerController::PlayNote(int type, int note) {
    if (type < 0 || type >= static_cast<int>(NotePaths.size())) return;
    if (std::shared_ptr<engine::AudioClip> clip = LoadClip(NotePaths[type][note]))
        PlayCustomSFX(clip, 1.0f, 1.0f);
}

void AudioManagerController::PlayA(int type) {
    PlayNote(type, 0);
}
void AudioManagerController::PlayG(int type) {
    PlayNote(type, 1);
}
void AudioManagerController::PlayE(int type) {
    PlayNote(type, 2);
}
void AudioManagerController::PlayD(int type) {
    PlayNote(type, 3);
}
void AudioManagerController::PlayC(int type) {
    PlayNote(type, 4);
}

// Types outside 0 to 4 are ignored. The number in a clip's name does not follow the type: type 3
// loads Clima_6.
void AudioManagerController::PlayCompleteSong(int type) {
    if (type < 0 || type >= static_cast<int>(SongPaths.size())) return;
    if (std::shared_ptr<engine::AudioClip> clip = LoadClip(SongPaths[type]))
        PlayCustomSFX(clip, CompleteSongVolume, 1.0f);
}

void AudioManagerController::PlayOneShotField(const AudioClipCustom& field, float volume) {
    PlayCustomSFX(field.audioClip, volume, 1.0f);
}

void AudioManagerController::PlayRandomField(const std::vector<AudioClipCustom>& field) {
    if (field.empty()) return;
    // Relies on Range leaving out its upper bound: with 3 clips the index has to be 0, 1 or 2.
    PlaySFX(field[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(field.size())))]);
}

// The family, generated from its table.
#define ZAD_SFX_BODY_OneShot(field) PlaySFX(field);
// A new kind needs a macro in each of the three groups, BODY, SINGLE and ARRAY, as well as a
// SoundFamilyKind value, because the list is expanded once with each.
#define ZAD_SFX_BODY_RandomOneShot(field) PlayRandomField(field);
#define ZAD_SFX_BODY_QuarterVolume(field) PlayOneShotField(field, QuarterVolume);
#define ZAD_SFX_BODY_Loop(field) PlaySFXLoop(field);
// Stops by clip, so it also reaches sources that another member started with the same clip.
#define ZAD_SFX_BODY_Stop(field) StopSFX(field);
// In the two ById kinds the last column names a constant in Audios, not a clip field. The
// conversion to string_view picks the overload that takes an id.
#define ZAD_SFX_BODY_PlayById(id) PlaySFX(std::string_view(Audios::id));
#define ZAD_SFX_BODY_StopById(id) StopSFX(std::string_view(Audios::id));
// Pasting the kind onto the prefix picks the body. A row (OneShot, PlayX, x) becomes a member
// PlayX that calls PlaySFX(x). The macro is undefined after the include so that the next use of
// the list can give it another meaning.
#define ZAD_SFX(kind, member, field)                                                                         \
    void AudioManagerController::member() {                                                                  \
        ZAD_SFX_BODY_##kind(field)                                                                           \
    }
#include "foundation/audio/AudioFamilyList.inc"
#undef ZAD_SFX

// Built on the first call and shared by all instances. The rows hold member pointers, so whoever
// uses one supplies the object to call it on.
const std::vector<AudioManagerController::FamilyMember>& AudioManagerController::Family() {
    static const std::vector<FamilyMember> rows = {
#define ZAD_SFX(kind, member, field)                                                                         \
    {#member, #field, SoundFamilyKind::kind, &AudioManagerController::member},
#include "foundation/audio/AudioFamilyList.inc"
#undef ZAD_SFX
    };
    return rows;
}

// The list expands to a chain of name tests, one for each row whose kind plays a single clip.
// Kinds with an empty macro add no test, so an array field, an id or a field named only in a Stop
// row gives null. The pointer leads into this object and is good only as long as the controller
// lives.
AudioClipCustom* AudioManagerController::SingleField(std::string_view field) {
#define ZAD_SFX_SINGLE_OneShot(f)                                                                            \
    if (field == #f) return &f;
#define ZAD_SFX_SINGLE_RandomOneShot(f)
// This kind and Loop differ from OneShot in how they play, not in what they hold, so they share
// its test.
#define ZAD_SFX_SINGLE_QuarterVolume(f) ZAD_SFX_SINGLE_OneShot(f)
#define ZAD_SFX_SINGLE_Loop(f) ZAD_SFX_SINGLE_OneShot(f)
#define ZAD_SFX_SINGLE_Stop(f)
#define ZAD_SFX_SINGLE_PlayById(f)
#define ZAD_SFX_SINGLE_StopById(f)
#define ZAD_SFX(kind, member, f) ZAD_SFX_SINGLE_##kind(f)
#include "foundation/audio/AudioFamilyList.inc"
#undef ZAD_SFX
    return nullptr;
}

// The counterpart of SingleField for RandomOneShot rows; other kinds add no test. The result is
// the member itself, so clips added through it are among those PlayRandomField picks from.
std::vector<AudioClipCustom>* AudioManagerController::ArrayField(std::string_view field) {
#define ZAD_SFX_ARRAY_OneShot(f)
#define ZAD_SFX_ARRAY_RandomOneShot(f)                                                                       \
    if (field == #f) return &f;
#define ZAD_SFX_ARRAY_QuarterVolume(f)
#define ZAD_SFX_ARRAY_Loop(f)
#define ZAD_SFX_ARRAY_Stop(f)
#define ZAD_SFX_ARRAY_PlayById(f)
#define ZAD_SFX_ARRAY_StopById(f)
#define ZAD_SFX(kind, member, f) ZAD_SFX_ARRAY_##kind(f)
#include "foundation/audio/AudioFamilyList.inc"
#undef ZAD_SFX
    return nullptr;
}
