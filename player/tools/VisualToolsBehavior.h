#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/save/ToolsInformationData.h"
#include <memory>
#include <vector>

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine
class ItemData;

// The look of a tool in the hero's hand: its sprite by tool level, and its wear record in the save.
// Nothing lowers the record, so tools never wear out.
class VisualToolsBehavior final : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> ToolImage;
    std::vector<std::shared_ptr<engine::Sprite>> LevelImages; // one per tool level
    int Life = 0;                                             // the remaining health last read
    // A fresh record per spawned tool; the save list keeps the appended copy.
    ToolsInformationData tSaveData;

    // Reads the wear record of `item` (the last matching one wins), or appends a new one at full health.
    void SetValues(const ItemData& item);
    // A level past the end shows the last sprite.
    void SetSpriteLevel(int level);
};
