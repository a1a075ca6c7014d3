#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// Shows or hides an object the scene may already have destroyed; a gone object is left alone.
inline void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.Get()) target->SetActive(shown);
}
