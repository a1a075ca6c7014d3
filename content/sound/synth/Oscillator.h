#pragma once
#include <array>
#include <cstddef>

namespace content::sound {

// Soft is a saw of eight partials and Hollow its odd partials only: mellow, and as cheap as a sine.
enum class Wave { Sine, Triangle, Saw, Square, Pulse, Soft, Hollow };

// A phase-accumulating oscillator. `step` is the frequency over the sample rate; the saw and the
// pulse are band-limited at their edges, so high notes do not alias into noise. Inline: it runs
// for every sample of every voice.
class Oscillator {
public:
    float phase = 0.0f; // in cycles, 0..1

    static constexpr int TableSize = 2048;

    // A sine from a table, for phases of any size.
    static float SineAt(float cycles) { return TableAt(Table(), cycles); }
    // The cycle table of a table wave (sine, soft, hollow), TableSize + 1 values; null for others.
    static const float* CycleOf(Wave wave);
    // A table read at a phase in 0..1.
    static float Lookup(const float* table, float phase) {
        const float position = phase * static_cast<float>(TableSize);
        int index = static_cast<int>(position);
        if (index >= TableSize) index = TableSize - 1;
        if (index < 0) index = 0;
        const float a = table[index];
        return a + (table[index + 1] - a) * (position - static_cast<float>(index));
    }

    float Next(Wave wave, float step, float width = 0.5f) {
        switch (wave) {
        case Wave::Sine:
            return Sine(step);
        case Wave::Triangle:
            return Triangle(step);
        case Wave::Saw:
            return Saw(step);
        case Wave::Square:
            return Pulse(step, 0.5f);
        case Wave::Pulse:
            return Pulse(step, width);
        case Wave::Soft:
            return Read(SoftTable(), step);
        case Wave::Hollow:
            return Read(HollowTable(), step);
        }
        return Sine(step);
    }
    float Sine(float step) { return Read(Table(), step); }
    float Triangle(float step) {
        const float value = 4.0f * (phase < 0.5f ? 0.5f - phase : phase - 0.5f) - 1.0f;
        Advance(step);
        return value;
    }
    float Saw(float step) {
        const float value = 2.0f * phase - 1.0f - Blep(phase, step);
        Advance(step);
        return value;
    }
    float Pulse(float step, float width) {
        if (width < 0.05f) width = 0.05f;
        if (width > 0.95f) width = 0.95f;
        float value = phase < width ? 1.0f : -1.0f;
        value += Blep(phase, step);
        float falling = phase + 1.0f - width;
        if (falling >= 1.0f) falling -= 1.0f;
        value -= Blep(falling, step);
        Advance(step);
        return value;
    }

private:
    using WaveTable = std::array<float, TableSize + 1>;
    static const WaveTable& Table();
    static const WaveTable& SoftTable();
    static const WaveTable& HollowTable();

    static float TableAt(const WaveTable& table, float cycles) {
        float wrapped = cycles - static_cast<float>(static_cast<int>(cycles));
        if (wrapped < 0.0f) wrapped += 1.0f;
        const float position = wrapped * static_cast<float>(TableSize);
        int index = static_cast<int>(position);
        if (index >= TableSize) index = TableSize - 1;
        const float fraction = position - static_cast<float>(index);
        const float a = table[static_cast<std::size_t>(index)];
        return a + (table[static_cast<std::size_t>(index) + 1] - a) * fraction;
    }
    float Read(const WaveTable& table, float step) {
        const float value = TableAt(table, phase);
        Advance(step);
        return value;
    }
    // The correction that rounds off a jump of 2 at phase 0, over one sample on each side.
    static float Blep(float t, float dt) {
        if (dt <= 0.0f) return 0.0f;
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0f;
        }
        if (t > 1.0f - dt) {
            t = (t - 1.0f) / dt;
            return t * t + t + t + 1.0f;
        }
        return 0.0f;
    }
    void Advance(float step) {
        phase += step;
        if (phase >= 1.0f) {
            phase -= 1.0f;
            if (phase >= 1.0f) phase -= static_cast<float>(static_cast<int>(phase));
        } else if (phase < 0.0f) {
            phase -= static_cast<float>(static_cast<int>(phase)) - 1.0f;
        }
    }
};

} // namespace content::sound
