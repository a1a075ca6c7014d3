#pragma once
#include "engine/core/Ref.h"
#include "foundation/util/SceneSingleton.h"
#include <vector>

namespace engine {
class Animator;
class Object;
} // namespace engine

// The one companion that follows Zad across scene loads. Which companion it is, and whether it
// follows, comes from the save in play; only that companion's puppet shows.
class NPCFollower final : public SceneSingleton<NPCFollower> {
public:
    struct Puppet {
        int id = 0;
        engine::Ref<engine::Object> puppet; // holds the companion's animator and clothing
    };

    std::vector<Puppet> puppets;
    float followRange = 1.5f; // it stands still this close to the hero
    float walkSpeed = 3.0f;   // units per second while it catches up
    bool isFollowing = false;
    bool isWalking = false; // refreshed every physics step
    int currentCompanionID = -1;

    void CheckSaves();
    engine::Animator* GetCurrentPuppet() const;

protected:
    void InitializeSingleton() override { SetAsPersistentSingleton(); }
    void OnCreate() override;
    void OnActivate() override;
    void OnPhysicsStep() override;

private:
    void ShowOnly(int companionID);
};
