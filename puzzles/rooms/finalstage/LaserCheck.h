#pragma once
#include <vector>

// The laser room's verdict once its beams have settled: every blue emitter must be lit, then every
// red one. A dark blue chain re-arms the blue goal, a dark red chain the red one, so that goal can
// report again when its beam next reaches it.
class LaserCheck final {
public:
    enum class Verdict { RearmBlue, RearmRed, Solved };

    static Verdict Judge(const std::vector<bool>& blueLit, const std::vector<bool>& redLit);
};
