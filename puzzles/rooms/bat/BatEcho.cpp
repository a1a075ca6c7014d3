/*
 * Works out from plain coordinates which emitter of a hit stone stays shut, then builds the on/off
 * set for all four.
 */
#include "puzzles/rooms/bat/BatEcho.h"

std::optional<BatEcho::Side> BatEcho::Excepted(float senderX, float senderY, float rightX, float rightY,
                                               float hitX, float hitY) {
    // Signed distance along the sender's right axis. With right (1, 0) a hit 2 units to the left
    // gives -2, so Right, the side facing back, is shut.
    const float d = (hitX - senderX) * rightX + (hitY - senderY) * rightY;
    if (d < -SideThreshold) return Side::Right;
    if (d > SideThreshold) return Side::Left;
    if (hitY < senderY) return Side::Up;
    if (hitY > senderY) return Side::Down;
    return std::nullopt;
}

BatEcho::Emitters BatEcho::Open(std::optional<Side> except) {
    Emitters on{true, true, true, true};
    if (except) on[static_cast<std::size_t>(*except)] = false;
    return on;
}
