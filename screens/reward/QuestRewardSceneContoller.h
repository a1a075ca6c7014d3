#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// The quest-reward camera scene, as far as the world uses it: the reward camera that reward scenes
// switch on and off.
class QuestRewardSceneContoller final : public engine::Component {
public:
    engine::Ref<engine::Object> cameraScene;
};
