#pragma once
#include "engine/core/Component.h"
#include <cstdint>
#include <memory>

class ItemData;

// A scene trigger that hands over an instrument and opens its song's tutorial in the composer.
class NpcInstrumentEvent final : public engine::Component {
public:
    enum class TutorialType : std::int32_t { None, Flute, Ukelele, Bongos, Saxofon, Melodica, Camera };

    TutorialType type = TutorialType::None;
    std::shared_ptr<ItemData> flute;
    std::shared_ptr<ItemData> ukelele;
    std::shared_ptr<ItemData> bongos;
    std::shared_ptr<ItemData> saxofon;
    std::shared_ptr<ItemData> melodica;

    void TriggerEvent();
};
