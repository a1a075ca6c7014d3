#pragma once
#include "content/art/kit/GroundMap.h"
#include "engine/core/Component.h"

namespace content::art {

// The map a scene's ground was built from, kept on the ground's root: what each cell is, for
// whoever needs to know what lies where (the checks that walls are where the picture shows them).
class GroundLayout final : public engine::Component {
public:
    GroundMap map;
};

} // namespace content::art
