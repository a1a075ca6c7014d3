#pragma once
#include "engine/core/Component.h"
#include <cstddef>
#include <memory>

class SelfiesData;

// The selfie registry: keeps the catalogue's unlocked flags in step with the save record's list.
class SelfiesController final : public engine::Component {
public:
    std::shared_ptr<SelfiesData> selfiesData;

    std::size_t CatalogueCount() const;
    // Lets the hub re-count, fills an empty save list with one locked record per selfie, then copies
    // each saved flag onto the catalogue entry of the same id.
    void LoadSaveDataInfo();
};
