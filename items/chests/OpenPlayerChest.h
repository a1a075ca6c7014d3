#pragma once
#include "engine/core/Component.h"

// The chest in Zad's house: using it opens the hub's house chest window.
class OpenPlayerChest final : public engine::Component {
public:
    void OpenChestWindow();
};
