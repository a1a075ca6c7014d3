#pragma once

namespace engine {
class Object;
}
class GameController;
class WindowsController;

namespace content {

// The store owners' windows on the hub's canvas: the shop (selling and buying, with its
// confirmation) and the bank with its options, deposit and withdraw panels and digit wheels.
void AddShopWindows(engine::Object& canvas, GameController& hub, WindowsController* stack = nullptr);

} // namespace content
