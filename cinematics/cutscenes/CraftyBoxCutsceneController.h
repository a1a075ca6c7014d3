#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Transform;
} // namespace engine
class NPCController;

// Crafty's box track: the box leaves its place, rides with Crafty and comes back; the end uncovers
// the screen on the box in its in-game place.
class CraftyBoxCutsceneController final : public engine::Component {
public:
    engine::Ref<engine::Object> track;
    engine::Ref<engine::Object> boxInGame;
    engine::Ref<engine::Object> boxCinematic; // the box the track carries (a handle needs the object)
    engine::Ref<NPCController> crafty;

    void DeactivateBoxInGame();
    void ParentBox();
    void UnParentBox();
    void EndCinematic();
};
