/*
 * Declares the engine and controller types by name, without their headers.
 */
#pragma once

namespace engine {
class Object;
}
class GameController;
class WindowsController;

namespace content {} // namespace content
