/*
 * Builds the flower seller's pedestal by passing its name, place, pictures and a callback to the
 * shared pedestal builder; the callback selects the flowers page.
 */
#include "content/scenes/overworld/FlowerStorePedestal.h"
#include "content/scenes/overworld/AquariumPedestal.h"
#include "screens/journal/PedestalAquarium.h"

namespace content {

void AddFlowerStorePedestal(engine::Scene& scene, engine::Vector3 position) {
    AddCollectionPedestal(scene, "FlowersStorePedestal", position, "FlowersStorePot", "Item.PottedSunflower",
                          0.8f, [](PedestalAquarium& shown) { shown.ShowFlowersUI(); });
}

} // namespace content
