#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}
class NPCMainController;

// The hide-and-seek villager: see-through, with a hint icon where it hides, while the game runs,
// and solid again afterwards. The game's state is kept in the save.
class MicryTransparentController final : public engine::Component {
public:
    static constexpr const char* MasterValue = "_MasterValue";
    static constexpr float SeeThrough = 0.8f;

    engine::Ref<NPCMainController> micryController;
    engine::Ref<engine::Object> iconObject;

    void TurnMicryInvisible();
    void TurnMicryVisible();
    void InitializeGame();
    void EndGame();

protected:
    void OnStart() override;

private:
    void SetMasterValue(float value);
};
