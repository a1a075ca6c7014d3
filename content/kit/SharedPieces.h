#pragma once
#include "engine/core/CoreFwd.h"
#include "engine/core/Vector3.h"
#include <string>

class ItemSource;

// The pieces one scene's builder makes for the others: each is defined by the builder named above
// it, which owns what the piece shows.
namespace content {

// The persistent scene's (ScenesPersistent).
// The shared data assets, registered once; a later call keeps what is there.
void RegisterSharedData(engine::ResourceStore& store);

// The persistent hub with the services it carries. It claims its singleton slot when built.
engine::Object& BuildHub(engine::Scene& scene);
// The persistent hero, tag "Player".
engine::Object& BuildHero(engine::Scene& scene);

// The bag's (ScenesBag).
// A pickup placed in a scene. With a key it is taken once per game and stays gone after reloads.
ItemSource& AddWorldPickup(engine::Scene& scene, const std::string& name, int itemId, int quantity,
                           engine::Vector3 at, const std::string& oneTimeKey = {});
// A basket: using a stack from the bag while standing at it throws the stack away.
void AddTrashArea(engine::Scene& scene, const std::string& name, engine::Vector3 at);

// The lost books' (LostBooks).
// A hidden book's digging spot in a zone of the overworld.
void AddLostBookSpot(engine::Scene& scene, int book, engine::Vector3 at);

} // namespace content
