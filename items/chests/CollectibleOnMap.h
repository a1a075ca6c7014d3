#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <string>

namespace engine {
class Object;
}

// A world object collected once per game: the chests' save record says whether it is gone, so it
// stays gone after every reload.
class CollectibleOnMap final : public engine::Component {
public:
    engine::Ref<engine::Object> itemToCollect; // shown while not collected
    std::string id;                            // the save id, unique per object
    bool isOpened = false;                     // read from the save at start

    void CheckOnSaveSystem();
    // Wired to the object's pick-up.
    void ItemCollected();

protected:
    void OnStart() override;
};
