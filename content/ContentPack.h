#pragma once

namespace engine {
class Runtime;
}

namespace content {

// Registers the built-in content: scene builders, templates, data assets and resources.
void RegisterContent(engine::Runtime& runtime);

} // namespace content
