/*
 * Draws a non-negative number with one sprite per decimal digit, centred on the local x origin.
 * The number is turned into text, cut to the available places, and each place then shows its digit
 * or is switched off.
 */
#include "foundation/util/SpriteNumber.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

void SpriteNumber::SetNumber(int number) {
    if (number < 0) {
        engine::Log::Warning("SpriteNumber " + GetObject().name + " cannot draw " + std::to_string(number) +
                                 "; it shows 0",
                             &GetObject());
        number = 0;
    }
    std::string text = std::to_string(number);
    if (text.size() > places.size()) {
        engine::Log::Warning("SpriteNumber " + GetObject().name + " has " + std::to_string(places.size()) +
                                 " places for " + text,
                             &GetObject());
        // Keeps the lowest digits: 1234 on three places shows 234.
        text = text.substr(text.size() - places.size());
    }
    shown = text;
    // Three digits at spacing 2 start at -2 and sit at -2, 0 and 2. Text is empty when there are
    // no places, and the unsigned size must not drop below 0.
    const float first = -0.5f * spacing * static_cast<float>(text.size() - (text.empty() ? 0 : 1));
    for (std::size_t i = 0; i < places.size(); ++i) {
        engine::SpriteRenderer* place = places[i].Get();
        if (!place) continue;
        const bool used = i < text.size();
        place->GetObject().SetActive(used);
        if (!used) continue;
        const auto digit = static_cast<std::size_t>(text[i] - '0');
        // A digit without an entry in the list gets no sprite.
        place->sprite = digit < digits.size() ? digits[digit] : nullptr;
        // Only x is changed; y and z stay as placed.
        engine::Vector3 at = place->GetObject().transform.LocalPosition();
        at.x = first + spacing * static_cast<float>(i);
        place->GetObject().transform.SetLocalPosition(at);
    }
}
