/*
 * Builds a fixed set of inactive copies of one template and lends them out by their active state.
 * OnCreate and both accessors go through InitializePool, so a caller that comes before OnCreate
 * still finds the pool built.
 */
#include "foundation/audio/MusicPool.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

void MusicPool::OnCreate() {
    InitializePool();
}

const std::vector<engine::Ref<engine::Object>>& MusicPool::PooledObjects() {
    InitializePool();
    return *pooledObjects;
}

void MusicPool::InitializePool() {
    // The optional tells a pool not yet built from one built empty. After a refused setup it holds
    // an empty vector, so the message is logged once and GetObject returns null from then on.
    if (pooledObjects) return;
    pooledObjects.emplace();
    if (amount < 0) {
        engine::Log::Warning("MusicPool amount " + std::to_string(amount) +
                                 " is negative; the pool stays empty.",
                             &GetObject());
        return;
    }
    if (amount > 0 && !GetRuntime().HasTemplate(templateName)) {
        engine::Log::Error("MusicPool template \"" + templateName +
                               "\" is not registered; the pool stays empty.",
                           &GetObject());
        return;
    }
    pooledObjects->reserve(static_cast<std::size_t>(amount));
    for (int i = 0; i < amount; ++i) {
        engine::Object* copy = GetRuntime().InstantiateAsChild(templateName, GetTransform());
        if (copy) copy->SetActive(false);
        pooledObjects->push_back(engine::Ref<engine::Object>(copy));
    }
}

engine::Object* MusicPool::GetObject(bool returnActive) {
    InitializePool();
    if (pooledObjects->empty()) return nullptr;
    for (const engine::Ref<engine::Object>& slot : *pooledObjects) {
        engine::Object* pooled = slot.Get();
        // A copy destroyed from outside is skipped rather than handed out.
        if (!pooled || pooled->IsDestroyQueued() || pooled->ActiveInHierarchy()) continue;
        // With returnActive false the copy stays inactive and so still counts as free: the next
        // call returns the same one unless the caller has activated it.
        pooled->SetActive(returnActive);
        return pooled;
    }
    engine::Object* first = pooledObjects->front().Get();
    if (!first || first->IsDestroyQueued()) {
        engine::Log::Warning("Not enough objects in pool", &GetObject());
        return nullptr;
    }
    return first;
}
