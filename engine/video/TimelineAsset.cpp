/*
 * Inserts each signal behind those at the same or an earlier time, found by binary search.
 */
#include "engine/video/TimelineAsset.h"
#include <algorithm>

namespace engine {

void TimelineAsset::AddSignal(double time, std::string signalName) {
    auto at = std::upper_bound(signals.begin(), signals.end(), time,
                               [](double t, const Signal& s) { return t < s.time; });
    signals.insert(at, Signal{time, std::move(signalName)});
}

} // namespace engine
