#pragma once

namespace engine {
class Object;
class Scene;
} // namespace engine

namespace content {

// The hero's clone for the rooms that call one: hidden until a pad calls it, then it walks as he
// walks for its life, in a ghostly blue.
engine::Object& AddHeroClone(engine::Scene& scene);

} // namespace content
