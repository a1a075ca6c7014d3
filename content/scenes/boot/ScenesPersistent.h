#pragma once

#include "content/names/DataPaths.h"
#include "engine/core/CoreFwd.h"

namespace content {

// The shared data assets, registered once; a later call keeps what is there.
void RegisterSharedData(engine::ResourceStore& store);

// The persistent hub with the services it carries. It claims its singleton slot when built.
engine::Object& BuildHub(engine::Scene& scene);
// The persistent hero, tag "Player".
engine::Object& BuildHero(engine::Scene& scene);

} // namespace content
