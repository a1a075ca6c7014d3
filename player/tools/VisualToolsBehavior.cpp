/*
 * Links a spawned tool to its wear record in the current save, matched by item id. SetValues
 * searches the save list: a match supplies the life and the sprite level, and without one a record
 * at full health is appended.
 */
#include "player/tools/VisualToolsBehavior.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/save/SaveData.h"
#include "items/catalogue/ItemData.h"
#include <string>

void VisualToolsBehavior::SetValues(const ItemData& item) {
    bool found = false;
    // Every match is applied in turn, so with duplicates the last record decides.
    for (const ToolsInformationData& record : SaveData::current().ToolsHealth) {
        // Records hold the item id less one, so item 5 matches the record whose IDItem is 4.
        if (record.IDItem + 1 != item.id) continue;
        found = true;
        Life = record.HeatlhRemainding;
        SetSpriteLevel(record.level);
    }
    if (found) return;
    tSaveData.IDItem = item.id - 1;
    tSaveData.level = item.tool.level;
    tSaveData.HeatlhRemainding = item.tool.maxHealth;
    SaveData::current().ToolsHealth.push_back(tSaveData);
    Life = item.tool.maxHealth;
}

void VisualToolsBehavior::SetSpriteLevel(int level) {
    // The empty check also guards the size() - 1 below, which would wrap around on an empty list.
    if (LevelImages.empty() || level < 0) {
        engine::Log::Warning("VisualToolsBehavior on " + GetObject().name + " has no sprite for level " +
                                 std::to_string(level) + " (" + std::to_string(LevelImages.size()) +
                                 " level sprites); the tool keeps its sprite.",
                             &GetObject());
        return;
    }
    // With 3 sprites, level 1 picks the second and level 7 is clamped to the third.
    const std::size_t index = static_cast<std::size_t>(level) < LevelImages.size()
                                  ? static_cast<std::size_t>(level)
                                  : LevelImages.size() - 1;
    if (engine::SpriteRenderer* image = ToolImage.Get()) image->sprite = LevelImages[index];
}
