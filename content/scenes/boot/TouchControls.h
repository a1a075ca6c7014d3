#pragma once

namespace engine {
class Object;
}

namespace content {

// The phone's touch layer on the hub's canvas: the floating movement pad and the buttons that feed
// the virtual gamepad, in the layouts the hub switches between, plus the gamepad binding and the
// back key.
void AddTouchControls(engine::Object& layer);

} // namespace content
