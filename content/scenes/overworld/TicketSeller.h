#pragma once
#include "engine/core/Vector2.h"

namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* TicketSellerName = "TicketSeller";
inline constexpr const char* TicketShopPath = "Shops/TicketShop";
// The stall in the square's south-east corner, by the trees below the bear's workbench; the
// seller stands behind it.
inline constexpr engine::Vector2 TicketStallAt{8.6f, -6.3f};

// The ticket seller at its stall: the stall's counter speaks its line and opens the hub's ticket
// shop, which sells the tower ticket; the board beside the stall opens the window that tells what
// a ticket does. The seller turns to face the road as the square loads.
void AddTicketSeller(engine::Scene& scene);

} // namespace content
