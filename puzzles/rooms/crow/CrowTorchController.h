#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}
class Chalice;
class CrowPuzzleController;

// One torch of the crow room: lit once by its interaction, and then no more to be used.
class CrowTorchController final : public engine::Component {
public:
    engine::Ref<Chalice> torch;
    bool isItActive = false;
    engine::Ref<CrowPuzzleController> controller;
    engine::Ref<engine::Object> interqactionScource;

    void turnLigthOn();
    void turnOffInteractions();
};
