/*
 * Stores the new value before notifying, so listeners that read it back see the current one;
 * setting an equal value notifies again.
 */
#include "screens/dev/PersistentManagerTest.h"

void PersistentManagerTest::InitializeSingleton() {
    SetAsPersistentSingleton();
}

void PersistentManagerTest::TestValue(int value) {
    testValue = value;
    TestValueChanged.Invoke(value);
}

engine::Subscription PersistentManagerTest::AddListener(std::function<void(int)> listener) {
    // The original is moved into the event, so the immediate call needs its own copy.
    std::function<void(int)> copy = listener;
    engine::Subscription subscription = TestValueChanged.Subscribe(std::move(listener));
    copy(testValue);
    return subscription;
}
