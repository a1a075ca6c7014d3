#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Transform;
} // namespace engine

// A camera focus on an eye target, kept as a mark on the eye: it does not move the camera yet.
class FocusCatEyesEvent final : public engine::Component {
public:
    static bool alreadyFocused; // shared by every instance
    engine::Ref<engine::Object> focusCamera;
    float timeToFocus = 0.0f;
    engine::Transform* currentCatEyePosition = nullptr;

    void FocusCatEye(engine::Transform& eye);
    engine::Routine FocusCameraRoutine();

protected:
    void OnActivate() override;
};
