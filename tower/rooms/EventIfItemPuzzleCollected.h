#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class SavePuzzleController;

// Tells the scene, as it starts, that the room's reward was taken on an earlier visit.
class EventIfItemPuzzleCollected final : public engine::Component {
public:
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Event<> eventWhenItemIsCollected;

protected:
    void OnStart() override;
};
