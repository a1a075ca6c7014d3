#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

// A number drawn in the world with one picture per digit, centred on the object: the places are
// filled from the left and the unused ones hidden. A number with more digits than places, or below
// zero, shows its lowest digits that fit (a negative one as 0) and says so in the log.
class SpriteNumber final : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Sprite>> digits; // the pictures of 0 to 9
    std::vector<engine::Ref<engine::SpriteRenderer>> places;
    float spacing = 0.4f; // world units between the centres of two places

    void SetNumber(int number);
    // The digits shown, as text ("" before the first number).
    const std::string& Shown() const { return shown; }

private:
    std::string shown;
};
