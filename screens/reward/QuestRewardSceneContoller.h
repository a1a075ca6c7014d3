#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// The quest-reward camera scene, as far as the world uses it: the reward camera that reward scenes
// and villagers' talks switch on and off.
class QuestRewardSceneContoller final : public engine::Component {
public:
    engine::Ref<engine::Object> cameraScene;

    void ActivateScene() {
        if (engine::Object* scene = cameraScene.Get()) scene->SetActive(true);
    }
    void DeactivateScene() {
        if (engine::Object* scene = cameraScene.Get()) scene->SetActive(false);
    }
};
