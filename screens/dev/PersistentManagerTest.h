#pragma once
#include "engine/core/Event.h"
#include "foundation/util/SceneSingleton.h"
#include <functional>

// A developer's check of the persistent single instance: a value kept across scene loads whose
// listeners hear every change, and the current value as they subscribe.
class PersistentManagerTest final : public SceneSingleton<PersistentManagerTest> {
public:
    engine::Event<int> TestValueChanged;

    int TestValue() const { return testValue; }
    void TestValue(int value);
    [[nodiscard]] engine::Subscription AddListener(std::function<void(int)> listener);
    void RemoveListener(engine::Subscription& listener) { listener.Release(); }

protected:
    void InitializeSingleton() override;

private:
    int testValue = 0;
};
