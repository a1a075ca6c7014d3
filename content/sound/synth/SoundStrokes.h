#pragma once

namespace content::sound {

class SoundSketch;

// Small gestures that many sounds are made of: a chirp, a bubble, a crackle, a thud.
class SoundStrokes {
public:
    SoundStrokes() = delete;

    static void Chirp(SoundSketch& s, float at, float freq, float gain);
    // A bird's call: a few chirps in a row.
    static void BirdCall(SoundSketch& s, float at, float gain);
    // A cricket's trill of three pulses.
    static void Cricket(SoundSketch& s, float at, float freq, float gain);
    static void Bubble(SoundSketch& s, float at, float freq, float gain, float size = 1.0f);
    static void Drip(SoundSketch& s, float at, float freq, float gain);
    static void Crackle(SoundSketch& s, float at, float gain);
    // `count` grains of filtered noise spread between two times.
    static void Grit(SoundSketch& s, float from, float to, int count, float cutoff, float gain);
    static void Splash(SoundSketch& s, float at, float gain, float size = 1.0f);
    static void Thud(SoundSketch& s, float at, float freq, float gain, float decay = 0.04f);
    static void Whoosh(SoundSketch& s, float at, float length, float from, float to, float gain);
    static void Chime(SoundSketch& s, float at, float midi, float gain, float decay = 0.25f);
    static void Hoot(SoundSketch& s, float at, float gain);
};

} // namespace content::sound
