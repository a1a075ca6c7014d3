#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include <cstdint>
#include <optional>
#include <vector>

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Bit flags; combine with |.
struct RigidbodyConstraints2D {
    enum : int {
        None = 0,
        FreezePositionX = 1,
        FreezePositionY = 2,
        FreezeRotation = 4,
        FreezePosition = FreezePositionX | FreezePositionY,
        FreezeAll = FreezePosition | FreezeRotation,
    };
};

enum class ForceMode2D { Force, Impulse };

// A simulated body. Colliders on its object and on its children (down to another body) move with it.
// Setters apply at once, so a type switch and a velocity set in the same call both hold.
class Rigidbody2D final : public Component {
public:
    RigidbodyType2D BodyType() const { return bodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }

    int Constraints() const { return constraints; }
    void SetConstraints(int flags);

    Vector2 Velocity() const;
    // Ignored by static bodies.
    void SetVelocity(Vector2 v);
    float AngularVelocity() const; // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    float Drag() const { return drag; }
    void SetDrag(float value);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float value);
    float Mass() const { return mass; }
    void SetMass(float value);

    // The simulated pose (the object's, until the next physics step writes it back).
    Vector2 Position() const;
    float Rotation() const; // degrees

    // Reaches the point at the end of the next physics step, through the simulation (contacts
    // are honoured); a static body is placed there.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

    bool IsAwake() const;
    void WakeUp();

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void ApplySettings();

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    int constraints = RigidbodyConstraints2D::None;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    float gravityScale = 0.0f;
    float mass = 1.0f;
    Vector2 velocity;             // kept while no simulated body exists
    float angularVelocity = 0.0f; // degrees per second, same

    // Owned by PhysicsWorld2D while active.
    b2Body* body = nullptr;
    PhysicsWorld2D* world = nullptr;
    std::vector<Collider2D*> attached;
    unsigned stamp = 0;
    std::optional<Vector2> movePosition;
    std::optional<float> moveRotation;
    std::optional<Vector2> restoreVelocity; // what a move's one-step velocity replaced
    std::optional<float> restoreAngularVelocity;
    std::optional<Vector2> landAt; // a kinematic move's exact end
    std::optional<float> turnTo;   // radians
    float preStepAngle = 0.0f;
    Vector2 preStepVelocity;
    Vector2 frozenPosition;
    uint64_t order = 0; // registration order in the world, which teleports bodies in that order
    bool massDirty = true;
    bool massListed = false;  // in the world's list of bodies whose mass is set again
    bool queued = false;      // in the world's list of bodies whose transform may have changed
    bool awakeBefore = false; // awake as the step began

    friend class PhysicsWorld2D;
};

} // namespace engine
