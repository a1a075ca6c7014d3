/*
 * Builds one-cycle wave tables by adding sines, each made on its first request and then shared by
 * every oscillator for the rest of the run. The tables hold one value more than TableSize, which
 * the interpolating reads in the header depend on.
 */
#include "content/sound/synth/Oscillator.h"
#include <algorithm>
#include <cmath>

namespace content::sound {

namespace {

// One cycle summed from partials k = first, first + stride, ... up to `last`, each at 1/k,
// levelled to a peak of 1.
template <std::size_t Size> std::array<float, Size> Cycle(int first, int stride, int last) {
    std::array<float, Size> values{};
    float peak = 0.0f;
    for (std::size_t i = 0; i < Size; ++i) {
        double sum = 0.0;
        // Dividing by Size - 1 puts the extra last value at a full turn, so it matches the first
        // and a read at index 2047 can blend towards 2048 without wrapping.
        const double x = 6.283185307179586 * static_cast<double>(i) / static_cast<double>(Size - 1);
        for (int k = first; k <= last; k += stride)
            sum += std::sin(x * k) / k;
        values[i] = static_cast<float>(sum);
        peak = std::max(peak, std::fabs(values[i]));
    }
    for (float& value : values)
        value /= peak;
    return values;
}

} // namespace

const Oscillator::WaveTable& Oscillator::Table() {
    static const WaveTable table = Cycle<TableSize + 1>(1, 1, 1);
    return table;
}

const Oscillator::WaveTable& Oscillator::SoftTable() {
    static const WaveTable table = Cycle<TableSize + 1>(1, 1, 8);
    return table;
}

const Oscillator::WaveTable& Oscillator::HollowTable() {
    // Partials 1, 3, 5, 7 and 9.
    static const WaveTable table = Cycle<TableSize + 1>(1, 2, 9);
    return table;
}

const float* Oscillator::CycleOf(Wave wave) {
    switch (wave) {
    case Wave::Sine:
        return Table().data();
    case Wave::Soft:
        return SoftTable().data();
    case Wave::Hollow:
        return HollowTable().data();
    default:
        return nullptr;
    }
}

} // namespace content::sound
