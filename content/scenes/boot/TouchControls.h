#pragma once

namespace engine {
class Object;
}

namespace content {} // namespace content
