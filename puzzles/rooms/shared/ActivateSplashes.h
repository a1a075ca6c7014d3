#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class Object;
} // namespace engine

// Two splashes shown while Zad wades through its water.
class ActivateSplashes final : public engine::Component {
public:
    engine::Ref<engine::Object> rightSplash;
    engine::Ref<engine::Object> leftSplash;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void Show(const engine::Collider2D& other, bool shown) const;
};
