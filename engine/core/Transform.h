#pragma once
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class PhysicsWorld2D;

// Place of an object: local position, rotation and scale under an optional parent. A negative x
// scale and a 180 degree turn about y both mirror, and compose down the hierarchy.
class Transform {
public:
    explicit Transform(Object& owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& GetObject() const { return owner; }

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 p);
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion q);
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 s);

    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 LossyScale() const;

    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    // Turns the object so that its up axis points along `up` in the view plane.
    void SetUp(Vector3 up);

    void Translate(Vector3 delta) { SetPosition(Position() + delta); }
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return LocalToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return WorldToLocalMatrix().MultiplyPoint(p); }
    Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }
    // True when the drawn image is mirrored horizontally (an odd number of x flips and y turns above).
    bool IsMirrored() const;

    Transform* Parent() const { return parent; }
    // Reparents; with worldPositionStays the world placement is kept, else the local values are.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children; }
    Transform* Find(std::string_view childName) const;
    Transform& Root();
    bool IsChildOf(const Transform& other) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // Bumped on every change of this transform's own values or parent; lets systems notice teleports.
    unsigned ChangeCount() const { return changeCount; }
    // Lists this transform with the runtime as changed without a move (its object's layer or
    // components changed), so the physics world looks at its colliders again.
    void ReportChange();

private:
    static constexpr uint32_t kUnreported = ~0u;
    void Changed() {
        ++changeCount;
        if (reportedAt == kUnreported) ReportChange();
    }
    // The physics world's write-back of a pose it simulated, which it knows of already: listed only
    // when children hang below, whose bodies and colliders follow. The rotation is one of unit length
    // up to rounding (a small turn composed onto the current one), normalised only once it drifts,
    // which spares a turning body's every step the root.
    void SetSimulatedLocalPosition(Vector3 p);
    void SetSimulatedLocalRotation(Quaternion q);
    void SimulatedChange() {
        ++changeCount;
        if (!children.empty() && reportedAt == kUnreported) ReportChange();
    }

    Object& owner;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();
    Transform* parent = nullptr;
    std::vector<Transform*> children; // in sibling order
    unsigned changeCount = 0;
    uint32_t reportedAt = kUnreported; // its place in the runtime's list of changed transforms

    friend class Runtime;
    friend class PhysicsWorld2D;
};

} // namespace engine
