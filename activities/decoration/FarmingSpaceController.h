#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}
class CollisionListener;
class Grid;

// A farm area: walking in arms the shovel and the watering can and starts editor mode on the area's
// grid; walking out undoes all of it.
class FarmingSpaceController final : public engine::Component {
public:
    engine::Ref<CollisionListener> ColitionListener;
    engine::Ref<Grid> FramGrid;

    void OnAreaEnter(engine::Collider2D& other);
    void OnAreaExit(engine::Collider2D& other);

protected:
    void OnStart() override;

private:
    engine::Subscription entered;
    engine::Subscription left;
};
