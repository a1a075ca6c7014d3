#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <string>
#include <vector>

namespace engine {
class Object;
}

// Shows a scene as a tower floor's record left it (the floor's character freed or not), read once
// when the object is created.
class CheckSavedQuest final : public engine::Component {
public:
    int QuestIndexToChek = 0;
    std::string QuestNameToChek; // empty: any record of the index counts
    std::vector<engine::Ref<engine::Object>> objectsToEnable;
    std::vector<engine::Ref<engine::Object>> objectsToDisable;
    bool NpcFreed = false;
    bool isItInvertet = false; // without a freed record, leave the scene as authored
    engine::Event<> eventWhenEnableObjs;

    void checkSaves();

protected:
    void OnCreate() override { checkSaves(); }
};
