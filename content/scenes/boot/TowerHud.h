#pragma once

namespace engine {
class Object;
}

class GameController;

namespace content {} // namespace content
