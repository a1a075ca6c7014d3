#pragma once
#include "engine/core/Ref.h"

namespace engine {
class Object;
}
class NPCMainController;

// A villager of the newer family driven by a cutscene: put into its cinematic routine (no bubbles
// when the hero comes near) and, where the scene gives an older-family puppet of it, hidden while
// the puppet acts. End puts it back as it was; safe on every path out.
class PuppetSwap {
public:
    void Begin(NPCMainController& villager, engine::Object* puppet);
    void End();
    bool IsSwapped() const { return swapped; }

private:
    bool swapped = false;
    engine::Ref<NPCMainController> villager;
    engine::Ref<engine::Object> puppet;
    bool villagerWasShown = true;
};
