#pragma once
#include "engine/core/Component.h"
#include <memory>

class QuestSaveData;

// The book placed in the world: using it readies an older villager's quest to claim and opens the
// hub's picture book.
class BookController final : public engine::Component {
public:
    std::shared_ptr<QuestSaveData> questToComplete; // may be none: the book only opens

    void OpenWindow();
};
