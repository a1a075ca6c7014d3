#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}
class CollisionListener;

// A trash zone: while the hero stands in it, using a stack from the bag throws it away.
class TrashController final : public engine::Component {
public:
    engine::Ref<CollisionListener> ColitionListener;

    void ObjectDetected(engine::Collider2D& other);
    void ObjectEditorDeSelected(engine::Collider2D& other);

protected:
    void OnStart() override;

private:
    engine::Subscription entered;
    engine::Subscription left;
};
