#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine
class CompanionClothing;
class ZadClothing;

// Zad's shirt, boots and eyes (or a companion's shirt and boots) drawn over the character's own
// picture: the body is one picture per animation frame, so each frame has its own layer per choice,
// and the frame shown picks it after every animation step. A choice a frame shows as it already is
// has no layer there.
class OutfitFrameLayers final : public engine::Component {
public:
    enum Kind { Torso, Boots, Eyes, KindCount };

    // Per body frame, the layer of choice n at position n (none where the frame needs none).
    using Frames = std::unordered_map<const engine::Sprite*, std::vector<std::shared_ptr<engine::Sprite>>>;

    engine::Ref<engine::SpriteRenderer> body;
    engine::Ref<ZadClothing> clothing;
    engine::Ref<CompanionClothing> companionClothing; // instead, on a companion's puppet
    engine::Ref<engine::SpriteRenderer> layers[KindCount];
    Frames frames[KindCount];
    // The pieces that tell a choice: choice n of a kind is worn when the outfit component's current
    // piece is one of these at position n (a torso by its front or back picture).
    std::vector<std::vector<std::shared_ptr<engine::Sprite>>> choices[KindCount];

    // The choice of that kind the outfit component wears now; 0 when it names none.
    int Worn(Kind kind) const;

protected:
    void OnLateFrame() override;
};
