#pragma once
#include "engine/core/Resources.h"
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

// The pictures a villager's bubbles show for its emotions. Shared, read only.
class EmotionGraphics final : public engine::DataAsset {
public:
    enum class EmotionType : std::int32_t { None, Happy, Sad, Scared, Thanks };

    struct EmotionData {
        EmotionType Emotion = EmotionType::None;
        std::shared_ptr<engine::Sprite> Graphic;
    };

    std::vector<EmotionData> Emotions;

    // The first entry's picture for the emotion, or none.
    std::shared_ptr<engine::Sprite> GetGraphic(EmotionType emotion) const {
        for (const EmotionData& entry : Emotions)
            if (entry.Emotion == emotion) return entry.Graphic;
        return nullptr;
    }
};
