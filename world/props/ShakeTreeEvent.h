#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class InteractuableTree;

// A trigger relay: remembers the tree its area touches and shakes it, without any drop.
class ShakeTreeEvent final : public engine::Component {
public:
    engine::Ref<InteractuableTree> tree;
    bool haveTreeReference = false;

    void ShakeTree();

    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};
