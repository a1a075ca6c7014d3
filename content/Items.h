#pragma once
#include <memory>
#include <string>

class ItemData;
namespace engine {
class ResourceStore;
}

namespace content {

inline constexpr int MirrorItemId = 521;

// The resource path of an item definition: "Items/Item{id}".
std::string ItemPath(int id);
// Registers the key items (the mirror the hero is given among them), and puts them into the hero's
// bag database at their save index (id - 1). Needs the shared data registered first.
void RegisterItems(engine::ResourceStore& store);
// The definition of that id, or none when the pack has no such item.
std::shared_ptr<ItemData> FindItem(int id);

} // namespace content
