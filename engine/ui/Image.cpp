/*
 * Keeps the fill amount in range, testing for NaN first because fmin and fmax would turn it into
 * 1.
 */
#include "engine/ui/Image.h"
#include <cmath>

namespace engine::ui {

void Image::SetFillAmount(float value) {
    fillAmount = std::isnan(value) ? 0.0f : std::fmax(0.0f, std::fmin(1.0f, value));
}

} // namespace engine::ui
