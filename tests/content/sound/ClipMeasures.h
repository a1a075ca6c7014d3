#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

// Numbers to judge a synthesized clip by, since no test can listen to it.
struct ClipMeasures {
    float peak = 0.0f;
    float rms = 0.0f;
    float first = 0.0f;
    float last = 0.0f;
    float wrapJump = 0.0f; // from the last sample back to the first, as a loop plays it
    float stepP999 = 0.0f; // the 99.9th percentile of the jumps between neighbouring samples
    bool finite = true;

    static ClipMeasures Of(const std::vector<float>& samples) {
        ClipMeasures m;
        if (samples.empty()) return m;
        double energy = 0.0;
        std::vector<float> steps;
        steps.reserve(samples.size());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const float s = samples[i];
            if (!std::isfinite(s)) m.finite = false;
            m.peak = std::max(m.peak, std::fabs(s));
            energy += static_cast<double>(s) * s;
            if (i > 0) steps.push_back(std::fabs(s - samples[i - 1]));
        }
        m.rms = static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
        m.first = samples.front();
        m.last = samples.back();
        m.wrapJump = std::fabs(samples.front() - samples.back());
        if (!steps.empty()) {
            const std::size_t at = std::min(steps.size() - 1, steps.size() * 999 / 1000);
            std::nth_element(steps.begin(), steps.begin() + static_cast<long>(at), steps.end());
            m.stepP999 = steps[at];
        }
        return m;
    }

    // FNV-1a over the samples' bits: equal clips hash equal.
    static std::uint64_t Hash(const std::vector<float>& samples) {
        std::uint64_t hash = 1469598103934665603ull;
        for (float s : samples) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &s, sizeof bits);
            for (int b = 0; b < 4; ++b) {
                hash ^= (bits >> (8 * b)) & 0xFFu;
                hash *= 1099511628211ull;
            }
        }
        return hash;
    }

    // The strongest period between `lowHz` and `highHz`, by autocorrelation over a stretch of the clip.
    static float PitchHz(const std::vector<float>& samples, int rate, float lowHz, float highHz,
                         std::size_t from, std::size_t length) {
        const int minLag = static_cast<int>(static_cast<float>(rate) / highHz);
        const int maxLag = static_cast<int>(static_cast<float>(rate) / lowHz);
        if (from + length + static_cast<std::size_t>(maxLag) > samples.size()) return 0.0f;
        double best = -1e30;
        int bestLag = minLag;
        for (int lag = minLag; lag <= maxLag; ++lag) {
            double sum = 0.0;
            for (std::size_t i = from; i < from + length; ++i)
                sum += static_cast<double>(samples[i]) * samples[i + static_cast<std::size_t>(lag)];
            if (sum > best) {
                best = sum;
                bestLag = lag;
            }
        }
        return static_cast<float>(rate) / static_cast<float>(bestLag);
    }
};
