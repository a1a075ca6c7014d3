#include "puzzles/rooms/finalstage/MirrorFade.h"
#include <algorithm>

void MirrorFade::Frame(std::span<float> alphas) {
    if (Done()) return;
    if (alphas.empty()) {
        lerpAmount = 1.0f;
        return;
    }
    for (float& alpha : alphas) {
        alpha = std::clamp(lerpAmount, 0.0f, 1.0f);
        lerpAmount += Step;
    }
}
