/*
 * Overlays the worn shirt, boots and eyes on a character whose body is one picture per frame. On a
 * late frame, Worn turns the outfit component's current pieces into a choice number, and that
 * number plus the body's current picture selects the layer picture. Zad's component takes
 * precedence over a companion's.
 */
#include "activities/wardrobe/OutfitFrameLayers.h"
#include "activities/wardrobe/CompanionClothing.h"
#include "activities/wardrobe/ZadClothing.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include <algorithm>

namespace {

std::vector<std::shared_ptr<engine::Sprite>> WornPieces(const ZadClothing& clothing,
                                                        OutfitFrameLayers::Kind kind) {
    switch (kind) {
    case OutfitFrameLayers::Torso:
        return {clothing.currentTorsoSprite, clothing.currentTorsoBackSprite};
    case OutfitFrameLayers::Boots:
        return {clothing.currentBootsSprite};
    default:
        return {clothing.currentEyeSprite};
    }
}

} // namespace

int OutfitFrameLayers::Worn(Kind kind) const {
    std::vector<std::shared_ptr<engine::Sprite>> pieces;
    if (const ZadClothing* worn = clothing.Get())
        pieces = WornPieces(*worn, kind);
    else if (const CompanionClothing* companion = companionClothing.Get())
        pieces = {kind == Torso   ? companion->currentTorsoSprite
                  : kind == Boots ? companion->currentBootsSprite
                                  : nullptr};
    else
        return 0;
    // Both kinds of outfit component are matched by sprite pointer, so choices must hold the same
    // sprite objects the component wears, not equal copies. On a double match the lowest position
    // wins.
    const std::vector<std::vector<std::shared_ptr<engine::Sprite>>>& known = choices[kind];
    for (std::size_t n = 0; n < known.size(); ++n)
        for (const std::shared_ptr<engine::Sprite>& piece : pieces)
            if (piece && std::find(known[n].begin(), known[n].end(), piece) != known[n].end())
                return static_cast<int>(n);
    return 0;
}

void OutfitFrameLayers::OnLateFrame() {
    const engine::SpriteRenderer* own = body.Get();
    for (int kind = 0; kind < KindCount; ++kind) {
        engine::SpriteRenderer* layer = layers[kind].Get();
        if (!layer) continue;
        std::shared_ptr<engine::Sprite> picture;
        if (own && own->Enabled() && own->sprite) {
            const auto found = frames[kind].find(own->sprite.get());
            const int n = Worn(static_cast<Kind>(kind));
            // Choice 0 draws nothing, as does a list too short for n: with three entries, n = 2 is
            // the last that can give a picture.
            if (found != frames[kind].end() && n > 0 && n < static_cast<int>(found->second.size()))
                picture = found->second[static_cast<std::size_t>(n)];
            layer->color = own->color;
            layer->flipX = own->flipX;
            layer->flipY = own->flipY;
        }
        layer->sprite = picture;
        // Without a picture the layer is switched off, so a hidden body leaves no clothes
        // floating.
        layer->SetEnabled(picture != nullptr);
    }
}
