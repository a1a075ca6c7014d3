#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class Object;
} // namespace engine

// Offers one interactable while the clone stands in its zone and the regular one (if any) while it
// is away.
class ActivateWithClone final : public engine::Component {
public:
    engine::Ref<engine::Object> interactionSource;
    engine::Ref<engine::Object> interactionSourceRegular;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void CloneHere(const engine::Collider2D& other, bool here) const;
};
