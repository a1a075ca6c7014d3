/*
 * Puts the village's scripted people into a scene by calling each one's builder in turn, keeping
 * no state itself.
 */
#include "content/scenes/overworld/VillageStoryPeople.h"
#include "content/scenes/overworld/MicryHideAndSeek.h"
#include "content/scenes/overworld/PistachioWalk.h"
#include "content/scenes/overworld/TicketSeller.h"

namespace content {

void AddVillageStoryPeople(engine::Scene& scene) {
    AddTicketSeller(scene);
    AddPistachioWalk(scene);
    AddMicryHideAndSeek(scene);
}

} // namespace content
