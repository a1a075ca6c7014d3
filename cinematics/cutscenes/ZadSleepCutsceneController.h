#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// The end of the sleeping-Zad track of the opening: the interface back, Zad on the tree with his
// controls, the seated-Zad track shown and the sleeping one gone.
class ZadSleepCutsceneController final : public engine::Component {
public:
    engine::Ref<engine::Object> cutsceneRoot;
    engine::Ref<engine::Object> seatedTrack;

    void EndCinematic();
};
