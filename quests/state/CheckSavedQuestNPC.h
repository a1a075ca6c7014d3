#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <string>
#include <vector>

namespace engine {
class Object;
}

// Shows a scene as a villager's quest left it, read once from the quest records at start.
class CheckSavedQuestNPC final : public engine::Component {
public:
    std::string idKey;
    std::vector<engine::Ref<engine::Object>> objectsToEnable;
    std::vector<engine::Ref<engine::Object>> objectsToDisable;
    engine::Event<> eventWhenCompleted;
    bool completed = false;
    bool isItInvertet = false;

    void CheckSaves();

protected:
    void OnStart() override { CheckSaves(); }
};
