/*
 * Stores only local values and works out world placement on demand by walking up the parent chain.
 * World setters convert into the parent's space and end in the local setters, which bump the
 * change count and list the transform with the runtime unless it is listed already. The setters
 * for simulated poses bump the count too, but list only a transform that has children. Reparenting
 * and the sibling index of a root are left to the runtime.
 */
#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include <algorithm>
#include <cmath>

namespace engine {

void Transform::SetLocalPosition(Vector3 p) {
    localPosition = p;
    Changed();
}

void Transform::SetLocalRotation(Quaternion q) {
    localRotation = Quaternion::Normalize(q);
    Changed();
}

void Transform::SetSimulatedLocalPosition(Vector3 p) {
    localPosition = p;
    SimulatedChange();
}

void Transform::SetSimulatedLocalRotation(Quaternion q) {
    // A squared length of 1.0000005 is within the tolerance and stored as it is; 1.00001 is
    // normalised.
    constexpr float kDrift = 1e-6f; // of the squared length, some ten roundings
    const float squared = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    localRotation = std::fabs(squared - 1.0f) <= kDrift ? q : Quaternion::Normalize(q);
    SimulatedChange();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale = s;
    Changed();
}

void Transform::ReportChange() {
    // Callers outside Changed reach this without its test, so the guard here keeps a listed
    // transform from being listed twice.
    if (reportedAt == kUnreported) owner.GetRuntime().ListChangedTransform(*this);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
    // The parent's matrix stands on the left, so a point takes the local placement first and then
    // each ancestor's.
    return parent ? parent->LocalToWorldMatrix() * local : local;
}

Vector3 Transform::Position() const {
    // Only the parent's matrix is needed, as a transform's own rotation and scale do not move its
    // origin.
    return parent ? parent->LocalToWorldMatrix().MultiplyPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent ? parent->WorldToLocalMatrix().MultiplyPoint(p) : p);
}

Quaternion Transform::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion q) {
    // Solves world = parent * local for the local part, hence the inverse on the left.
    SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * q : q);
}

Vector3 Transform::LossyScale() const {
    if (!parent) return localScale;
    Vector3 ps = parent->LossyScale();
    return {ps.x * localScale.x, ps.y * localScale.y, ps.z * localScale.z};
}

void Transform::SetUp(Vector3 up) {
    Vector2 u = up.Xy();
    if (u.SqrMagnitude() < 1e-12f) return;
    // Measured from the y axis, counter-clockwise: up (0, 1) gives 0 degrees and (1, 0) gives -90.
    float angle = std::atan2(-u.x, u.y) * Mathf::Rad2Deg;
    SetRotation(Quaternion::Euler(0, 0, angle));
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    Vector3 p = Position();
    SetPosition(point + q * (p - point));
    SetRotation(q * Rotation());
}

bool Transform::IsMirrored() const {
    // The sign of the x axis's projection after the whole chain tells whether the image is flipped.
    Matrix4x4 m = LocalToWorldMatrix();
    Vector3 xAxis = m.MultiplyVector({1, 0, 0});
    Vector3 yAxis = m.MultiplyVector({0, 1, 0});
    // This is the z part of the cross product: an x scale of -1 gives -1, mirrored, while flipping
    // both x and y gives +1, a half turn.
    return (xAxis.x * yAxis.y - xAxis.y * yAxis.x) < 0.0f;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Log::Error("Transform child out of bounds: " + std::to_string(index), &owner);
        return nullptr;
    }
    return children[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* c : children)
        if (c->owner.name == childName) return c;
    return nullptr;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent)
        t = t->parent;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent)
        if (t == &other) return true;
    return false;
}

int Transform::SiblingIndex() const {
    if (!parent) return owner.GetRuntime().RootSiblingIndex(owner);
    auto it = std::find(parent->children.begin(), parent->children.end(), this);
    return static_cast<int>(it - parent->children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& list = parent->children;
    list.erase(std::find(list.begin(), list.end(), this));
    // Clamped after the erase, so the index counts the other siblings only: with three children,
    // index 5 becomes 2, the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    owner.GetRuntime().Reparent(owner, newParent ? &newParent->owner : nullptr, worldPositionStays);
}

} // namespace engine
