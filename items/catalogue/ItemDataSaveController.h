#pragma once
#include "engine/core/Resources.h"
#include <memory>
#include <string_view>
#include <vector>

class ItemData;

// The item database: every kind of item, entry i holding id i + 1, so that a save's IDItem is the
// entry's index. The hub holds it for everyone who turns saved numbers back into items.
class ItemDataSaveController final : public engine::DataAsset {
public:
    static constexpr std::string_view PlaceholderPrefix = "placeholder_";

    std::vector<std::shared_ptr<ItemData>> Items;

    // Logs an error for every entry that breaks the id rule (empty, or holding another id) and says
    // whether all of them keep it. Run it when the content loads: a broken entry would make saved
    // stacks come back as another item.
    bool CheckIds() const;
    // The item with that id, or none. A misplaced entry is still found by its own id, never by
    // its place.
    std::shared_ptr<ItemData> FindById(int id) const;
    // The item a save record names (IDItem = id - 1), or none.
    std::shared_ptr<ItemData> FindBySaveIndex(int IDItem) const { return FindById(IDItem + 1); }

    // A gap kept in the database so that every later id keeps its place: it has no behaviour, no
    // picture, and saved stacks of it are never built.
    static std::shared_ptr<ItemData> MakePlaceholder(int id);
    static bool IsPlaceholder(const ItemData& item);
};
