/*
 * Ties fishing rewards to spawnable catches by name. The tables hold template names, and
 * RegisterCatchTemplates registers a builder under those same names; both take them from
 * CatchTemplate, so the two cannot drift apart. The toy frog gets a template but stands in neither
 * table here.
 */
#include "content/data/FishingTables.h"
#include "content/art/ArtLibrary.h"
#include "content/data/Items.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemSource.h"

namespace content {

namespace {

FishingArea::Reward Catch(int itemId, float day, float night) {
    return {CatchTemplate(itemId), day, night};
}

} // namespace

std::string CatchTemplate(int itemId) {
    return "Catch.Item" + std::to_string(itemId);
}

void RegisterCatchTemplates(engine::Runtime& runtime) {
    for (int itemId : {MinnowItemId, CarpItemId, TroutItemId, SeaBreamItemId, ToyFrogItemId}) {
        // Names already registered are passed over, so calling this again on the same runtime is
        // harmless.
        if (runtime.HasTemplate(CatchTemplate(itemId))) continue;
        runtime.RegisterTemplate(CatchTemplate(itemId), [itemId](engine::Object& root) {
            // Looked up inside the builder, which captures only the id, so the catch uses the item
            // known when the builder runs. An unknown item leaves the catch without a picture.
            const std::shared_ptr<ItemData> item = FindItem(itemId);
            engine::SpriteRenderer& look = root.AddComponent<engine::SpriteRenderer>();
            look.sprite = item ? item->sprite : nullptr;
            look.sortingOrder = 40;
            ItemSource& source = root.AddComponent<ItemSource>();
            source.SetItem(item);
            source.IsItFishingObject = true;
            // Handed to the bag by the hero's fishing, never left on the ground.
            source.isItQuestItem = true;
        });
    }
}

// The basic rod brings the minnow and the trout by day and only the carp by night.
FishingTables LakeFishingTables() {
    return {.basic = {Catch(MinnowItemId, 1.0f, 0.0f), Catch(CarpItemId, 0.0f, 1.0f),
                      Catch(TroutItemId, 3.0f, 0.0f)},
            .normal = {Catch(MinnowItemId, 1.0f, 1.0f), Catch(CarpItemId, 1.0f, 2.0f),
                       Catch(TroutItemId, 2.0f, 1.0f)},
            .pro = {Catch(CarpItemId, 1.0f, 2.0f), Catch(TroutItemId, 3.0f, 2.0f)}};
}

FishingTables BeachFishingTables() {
    // The sea gives every rod the same rewards; each table gets its own copy of this list.
    const std::vector<FishingArea::Reward> sea = {Catch(SeaBreamItemId, 2.0f, 1.0f),
                                                  Catch(MinnowItemId, 1.0f, 1.0f)};
    return {.basic = sea, .normal = sea, .pro = sea};
}

} // namespace content
