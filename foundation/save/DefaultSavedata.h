#pragma once
#include "engine/core/Resources.h"
#include "foundation/save/SaveData.h"

// The template of a new game, authored as content. The name window writes into this very record, so
// its name and slot keep the last values typed since launch; its SlotGuid stays empty so that every
// new slot gets its own id on first load.
class DefaultSavedata final : public engine::DataAsset {
public:
    SaveData save;
};
