#pragma once
#include "engine/core/Resources.h"
#include <string>
#include <vector>

namespace engine {

// A cutscene track as content: its length and named signals at times. The scene wires each signal
// name to its events on the PlayableDirector that plays the asset, so one asset serves many scenes.
class TimelineAsset final : public Resource {
public:
    struct Signal {
        double time = 0.0;
        std::string name;
    };

    double duration = 0.0; // seconds

    // Keeps the signals in time order; signals at the same time keep the order they were added in.
    void AddSignal(double time, std::string signalName);
    const std::vector<Signal>& Signals() const { return signals; }

private:
    std::vector<Signal> signals;
};

} // namespace engine
