#pragma once

namespace engine {
class Scene;
}

namespace content {} // namespace content
