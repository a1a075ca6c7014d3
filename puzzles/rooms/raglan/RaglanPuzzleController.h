#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine {
class Object;
}
class SavePuzzleController;
class TweenUtilities;

// The Raglan room: a blue and a red path over the void, only one there at a time. Every lever
// pulled brings the other path; the room starts on the blue one.
class RaglanPuzzleController final : public engine::Component {
public:
    std::vector<engine::Ref<TweenUtilities>> levers;
    engine::Ref<engine::Object> blueTiles;
    engine::Ref<engine::Object> blueStairs;
    engine::Ref<engine::Object> blueColliders;
    engine::Ref<engine::Object> redTiles;
    engine::Ref<engine::Object> redStairs;
    engine::Ref<engine::Object> redColliders;
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;

    void ChoosePath();
    void ShowBluePath();
    void ShowRedPath();

    // True while the red path is shown: the next switch brings the blue one back.
    bool IsBluePathActive() const { return isBluePathActive; }

protected:
    void OnStart() override;

private:
    void ShowPath(bool blue);

    bool isBluePathActive = true;
};
