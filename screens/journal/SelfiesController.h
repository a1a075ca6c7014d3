#pragma once
#include "engine/core/Component.h"
#include <cstddef>
#include <memory>

class SelfiesData;
namespace engine {
class Sprite;
}

// The selfie registry: keeps the catalogue's unlocked flags in step with the save record's list.
class SelfiesController final : public engine::Component {
public:
    static constexpr int HanzoSelfieId = 9; // its picture tells how the lost-books story ended

    std::shared_ptr<SelfiesData> selfiesData;
    std::shared_ptr<engine::Sprite> hanzoDeadSelfie;
    std::shared_ptr<engine::Sprite> hanzoAliveSelfie;

    std::size_t CatalogueCount() const;
    // Lets the hub re-count; an empty save list gets one locked record per selfie and nothing more.
    // Otherwise the turtle's selfie takes the picture of the story's end and each saved flag goes
    // onto the catalogue entry of the same id.
    void LoadSaveDataInfo();
};
