/*
 * Mirrors a text's digits onto a row of sprite slots, redrawing when the text has changed since
 * the last look. Other characters are skipped, so the slots fill from the left without gaps.
 */
#include "content/kit/DigitReadout.h"
#include "content/art/ArtLibrary.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace content {

void DigitReadout::OnStart() {
    if (engine::ui::Text* text = source.Get()) text->GetObject().SetActive(false);
    // Draws at once, so the plate does not wait for its first late frame.
    OnLateFrame();
}

void DigitReadout::OnLateFrame() {
    const engine::ui::Text* text = source.Get();
    const std::string now = text ? text->text : std::string();
    if (now == shown) return;
    shown = now;
    std::string digits;
    for (char c : now)
        if (c >= '0' && c <= '9') digits += c;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        engine::SpriteRenderer* slot = slots[i].Get();
        if (!slot) continue;
        // With "42" and three slots, the first two show 4 and 2 and the third is switched off.
        // Digits beyond the last slot are not shown.
        slot->SetEnabled(i < digits.size());
        if (i < digits.size()) slot->sprite = art::Art(glyphPrefix + digits[i]);
    }
}

} // namespace content
