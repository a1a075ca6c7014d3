#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

class PipeDoor;

// One pipe network: every frame the ends that lie together open onto each other, and the end before
// the flask opens only while a chain of touching pieces joins the network's first end to it.
class PipesController final : public engine::Component {
public:
    float connectedDistance = 0.5f;
    engine::Ref<PipeDoor> firstDoor;
    engine::Ref<PipeDoor> lastDoor;

    bool IsFullPathConnected() const { return fullPathConnected; }
    const std::vector<engine::Ref<PipeDoor>>& Doors() const { return doors; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    int IndexOf(const PipeDoor* door) const;

    std::vector<engine::Ref<PipeDoor>> doors;
    bool fullPathConnected = false;
};
