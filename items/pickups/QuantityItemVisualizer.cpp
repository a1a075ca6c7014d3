/*
 * Writes the number into its text; without one, nothing happens.
 */
#include "items/pickups/QuantityItemVisualizer.h"
#include "engine/ui/Text.h"

void QuantityItemVisualizer::SetText(const std::string& text) {
    if (engine::ui::Text* shown = qntText.Get()) shown->text = text;
}
