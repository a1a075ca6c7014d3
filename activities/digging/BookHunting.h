#pragma once
#include "engine/core/Component.h"
#include <memory>

class ItemData;

// A hidden-book digging spot, as far as the hero's shovel uses it: the book it gives when the hole is
// finished.
class BookHunting final : public engine::Component {
public:
    int bookID = 0;
    std::shared_ptr<ItemData> bookItem;
    bool alreadyDone = false;

    // Nothing when the bag refuses the book; otherwise the spot is done and the shovel taken away.
    void HoleFinished();
};
