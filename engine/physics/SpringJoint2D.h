#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

class b2Joint;

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;

// A spring holding its object's Rigidbody2D at a distance from the connected body (or, without one,
// from the world point connectedAnchor). A frequency of 0 makes it rigid. Fields may be changed at any
// time, tweened ones included; they take effect at the next physics step.
class SpringJoint2D final : public Component {
public:
    Ref<Rigidbody2D> connectedBody;
    Vector2 anchor;          // local to this body
    Vector2 connectedAnchor; // local to the connected body, or a world point without one
    float distance = 1.0f;
    float frequency = 1.0f; // hertz
    float dampingRatio = 0.0f;
    bool autoConfigureDistance = false; // take the anchors' distance when the joint is made
    bool enableCollision = false;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    PhysicsWorld2D* world = nullptr;
    b2Joint* joint = nullptr;
    void* builtBodyA = nullptr; // what the joint was made for; a change remakes it
    void* builtBodyB = nullptr;
    Vector2 builtAnchor;
    Vector2 builtConnectedAnchor;
    bool builtCollision = false;
    bool missingBodyReported = false;

    friend class PhysicsWorld2D;
};

} // namespace engine
