#pragma once
#include "engine/core/Color.h"
#include "engine/core/CoreFwd.h"

namespace engine {
class Animator;
class Rigidbody2D;
} // namespace engine

namespace content {

// The hero's clone for the rooms that call one: hidden until a pad calls it, then it walks as he
// walks for its life, in a ghostly blue.
engine::Object& AddHeroClone(engine::Scene& scene);

// The hero's figure on `figure`, its picture in `tint` on the child "Visual": animated as he is,
// sorted by its feet, with a dynamic body and his capsule.
struct HeroFigure {
    engine::Animator& animator;
    engine::Object& visual;
    engine::Rigidbody2D& body;
};
HeroFigure AddHeroFigure(engine::Object& figure, engine::Color tint);

} // namespace content
