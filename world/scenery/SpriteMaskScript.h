#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <memory>

namespace engine {
class Material;
class Object;
class SpriteRenderer;
class TilemapRenderer;
} // namespace engine
class GameData;

enum class MaskType { OFF = 0, FADE = 1 };

// Makes a sprite or tile map see-through around the hero, by per-renderer overrides.
class SpriteMaskScript final : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::TilemapRenderer> tileRenderer;
    MaskType type = MaskType::OFF;
    std::shared_ptr<GameData> gamedata; // the hub's registry when unset
    float distance = 0.0f;
    static inline engine::Ref<engine::Object> target; // the hero, shared by every mask
    float offset = 0.0f;
    std::shared_ptr<engine::Material> alwaysVisible;

protected:
    void OnStart() override;
    void OnFrame() override;
};
