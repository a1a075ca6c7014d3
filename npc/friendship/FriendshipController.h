#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// A villager's hearts: reads and raises its friendship record, registers it as a friend the first
// time, and shows its selfie once it likes the hero enough. Sits on a child of the villager.
class FriendshipController final : public engine::Component {
public:
    static constexpr float StartDelay = 0.5f;

    engine::Ref<engine::Object> NPC; // the villager; its parent at start
    float maxFriendLevel = 100.0f;
    bool tryCreateSaveDataOnStart = true;
    int level = 0;
    bool canUnlockSelfie = false;
    int levelToUnlockSelfie = 3;
    int selfieIndexToUnlock = 0;

    void setUpLevel();
    bool TryLoadFriendshipData();
    void TryCreateSaveData();
    void IncreaseFriendship(int amount) { IncreaseFriendship(amount, true); }
    void IncreaseFriendship(int amount, bool unlockSelfie);
    void TryToUnlockSelfie();
    void DereaseFriendship(int amount);

protected:
    void OnStart() override;

private:
    engine::Routine StartLater();
    const char* Name() const;
};
