#pragma once
#include "engine/core/Vector2.h"

namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* TicketSellerName = "TicketSeller";
inline constexpr const char* TicketShopPath = "Shops/TicketShop";
// The stall at the square's south-east corner, by the road in from the forest; the seller stands
// behind it.
inline constexpr engine::Vector2 TicketStallAt{3.0f, -1.6f};

// The ticket seller at its stall: talking to it opens the hub's ticket shop, which sells the tower
// ticket; the board beside the stall opens the window that tells what a ticket does. The seller
// turns to face the road as the square loads.
void AddTicketSeller(engine::Scene& scene);

} // namespace content
