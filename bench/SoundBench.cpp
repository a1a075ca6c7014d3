// The synthesizer: what registering the sound content costs at load, and what making every clip
// would cost (each is made on its first play instead).
#include "content/data/SoundTable.h"
#include "content/sound/MusicStyles.h"
#include "content/sound/synth/SongRenderer.h"
#include "content/sound/SoundDrawing.h"
#include "content/sound/synth/SoundRandom.h"
#include "content/sound/SoundRecipes.h"
#include "content/sound/synth/SoundSketch.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "foundation/audio/AudioSettingsConfiguration.h"
#include <benchmark/benchmark.h>

namespace {

// The runtime is built and torn down inside the timed loop, so the figure covers its construction
// and destruction as well as the registration, and no pass finds the table already registered by
// an earlier one.
void BM_RegisterSoundContent(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    for (auto _ : state) {
        engine::Runtime runtime;
        content::RegisterSoundTable(runtime);
        benchmark::DoNotOptimize(runtime.GetResources().Contains(content::SoundTablePath));
    }
}
BENCHMARK(BM_RegisterSoundContent)->Unit(benchmark::kMillisecond);

// Registering and loading the table happen once, before the loop, so only the lookup of each
// recipe and the drawing of its samples are timed.
void BM_MakeEverySoundEffect(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Runtime runtime;
    content::RegisterSoundTable(runtime);
    auto table = runtime.GetResources().Load<AudioSettingsConfiguration>(content::SoundTablePath);
    std::size_t frames = 0;
    for (auto _ : state)
        for (const AudioSettings& entry : table->audios) {
            std::vector<float> samples =
                content::sound::SoundDrawing::Draw(content::sound::SoundRecipes::For(entry.id));
            // Grows over every pass of the loop, not just one; the counter below divides it back
            // down.
            frames += samples.size();
            benchmark::DoNotOptimize(samples.data());
        }
    // Length of the audio made in one pass, not the time spent making it. Three passes of 10 s
    // each sum to 30 s, and kAvgIterations reports 10.
    state.counters["seconds"] = benchmark::Counter(static_cast<double>(frames) / content::sound::SampleRate,
                                                   benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MakeEverySoundEffect)->Unit(benchmark::kMillisecond);

void BM_MakeEveryMusicTrack(benchmark::State& state) {
    std::size_t frames = 0;
    for (auto _ : state)
        for (const std::string& key : content::sound::MusicStyles::Keys()) {
            // The seed comes from the track's key rather than from the pass, so repeated passes
            // ask for the same loop.
            std::vector<float> samples = content::sound::SongRenderer::Loop(
                content::sound::MusicStyles::For(key), content::sound::SoundRandom::Hash(key));
            frames += samples.size();
            benchmark::DoNotOptimize(samples.data());
        }
    state.counters["seconds"] = benchmark::Counter(static_cast<double>(frames) / content::sound::SampleRate,
                                                   benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MakeEveryMusicTrack)->Unit(benchmark::kMillisecond);

// The longest wait a first play can bring: one music track.
void BM_MakeOneMusicTrack(benchmark::State& state) {
    const content::sound::SongStyle style = content::sound::MusicStyles::For("tower");
    // The returned vector is a temporary that lives to the end of this statement, so its data
    // pointer is still valid inside DoNotOptimize; freeing it is timed too.
    for (auto _ : state)
        benchmark::DoNotOptimize(content::sound::SongRenderer::Loop(style, 1u).data());
}
BENCHMARK(BM_MakeOneMusicTrack)->Unit(benchmark::kMillisecond);

} // namespace
