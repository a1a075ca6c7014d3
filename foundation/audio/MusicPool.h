#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include <optional>
#include <string>
#include <vector>

// The reusable sound-effect sources of the sound service, children of its object. A pooled object
// is free exactly while it is inactive; taking it activates it, giving it back deactivates it.
class MusicPool final : public engine::Component {
public:
    std::string templateName; // registered template copied into the pool: an audio source and its controller
    int amount = 0;

    // The copies in slot order, made first when missing.
    const std::vector<engine::Ref<engine::Object>>& PooledObjects();

    void InitializePool();

    using engine::Component::GetObject;
    // The first free object (set active when returnActive), else slot 0 still playing, which the
    // caller takes over; null when there is nothing to hand out.
    engine::Object* GetObject(bool returnActive);
    template <class T> T* GetObject(bool returnActive) {
        engine::Object* taken = GetObject(returnActive);
        return taken ? taken->GetComponent<T>() : nullptr;
    }

protected:
    void OnCreate() override;

private:
    std::optional<std::vector<engine::Ref<engine::Object>>> pooledObjects;
};
