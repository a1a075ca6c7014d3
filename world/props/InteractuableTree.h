#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include <string>
#include <vector>

namespace engine {
class Object;
}
class ItemSource;
class TweenUtilities;

// A tree the hero shakes by interacting with it: it plays its shake and drops one item drawn by
// chance into a free spot below it, or, when it hides a companion, frees that companion once.
class InteractuableTree final : public engine::Component {
public:
    static constexpr const char* ShakeSound = "LV_00_TREE_SHAKE_01";
    static constexpr const char* FallSound = "LV_00_TREE_OBJECT_FALL_01";
    static constexpr int AxeId = 110;
    static constexpr float DropTableDelay = 0.4f;
    static constexpr float HintSeconds = 1.0f;

    bool canShake = true;
    std::vector<std::string> itemToSpawn;         // templates carrying an ItemSource and a TweenUtilities
    std::vector<float> percentageToSpawn;         // chance per candidate; what is left below 1 drops nothing
    std::vector<engine::Vector3> posToSpawnItems; // offsets from the tree, one per drop slot
    std::vector<engine::Ref<TweenUtilities>> tweens; // the shake, one group per step
    float timeBetweenTweens = 0.05f;
    std::vector<engine::Ref<engine::Object>> itemsDropped; // one cell per slot; empty when free
    bool unlockCompanion = false;
    int companionID = 0;
    engine::Event<> eventWhenCompanionUnlocked;
    engine::RoutineHandle shakeRoutine;
    bool canShakeTree = false; // the hero stands in the tree's area
    bool canShowTreeShakeTutorial = false;

    bool CanShake() const { return canShake; }

    void ShakeTree();
    void ShakeTreeOnlyTween();
    // The drop candidate drawn, or -1 for no drop.
    int RouletteGift();
    // The first index at which r is at most the running sum of chances; -1 when none is.
    static int PickCandidate(const std::vector<float>& chances, float r);
    engine::Routine ShakeAnimation();
    engine::Routine RemoveItemFromList(engine::Ref<ItemSource> source);
    void ItemCollected(int slot);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void OnActivate() override;
    void OnStart() override;

private:
    engine::Routine ShowButtonRoutine();
    void SetFirstGroupLoops(int loops);
    void ShakeCompanionTree();
    void Drop();
    void StartShake();
};
