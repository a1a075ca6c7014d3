/*
 * Builds tweens that move, turn, scale, shake, jump and punch a transform. Each one pairs a getter
 * and a setter of the same property, in world or local space, hands them to a generic tween
 * builder and passes the result through Bind. The lambdas hold a raw pointer to the transform, so
 * they depend on the link Bind sets to the owning object. Tweens that write the same property of
 * one transform overwrite each other while they play together.
 */
#include "engine/tween/TransformTweens.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include <cmath>

namespace engine::Tweens {

namespace {

// The transform lives inside its object, so the object's liveness covers it.
Tween Bind(Tween tween, Transform& transform) {
    // The target is the transform and the link is its object, so code that looks these tweens up
    // by target has to pass the transform's address.
    tween.SetTarget(&transform).SetLink(transform.GetObject());
    return tween;
}

// Rounds each axis to the nearest whole number, with halves going away from zero: 2.5 becomes 3
// and -2.5 becomes -3.
Vector3 Round(Vector3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}

} // namespace

// Snapping rounds what is written and not the tween's own progress, so the motion goes in whole
// steps and an end value of 2.4 comes to rest at 2.
Tween LocalMove(Transform& transform, Vector3 endValue, float duration, bool snapping) {
    Transform* t = &transform;
    return Bind(To([t] { return t->LocalPosition(); },
                   [t, snapping](Vector3 v) { t->SetLocalPosition(snapping ? Round(v) : v); }, endValue,
                   duration),
                transform);
}

// Like LocalMove but in world coordinates: each write sets the world position, whatever the
// parent's position is at that moment.
Tween Move(Transform& transform, Vector3 endValue, float duration, bool snapping) {
    Transform* t = &transform;
    return Bind(To([t] { return t->Position(); },
                   [t, snapping](Vector3 v) { t->SetPosition(snapping ? Round(v) : v); }, endValue, duration),
                transform);
}

namespace {
// Moves only x, world or local, leaving y and z where they are while it plays.
Tween MoveOnlyX(Transform& transform, float endX, float duration, bool local) {
    Transform* t = &transform;
    return Bind(To([t, local] { return (local ? t->LocalPosition() : t->Position()).x; },
                   [t, local](float x) {
                       // The position is read anew at each write, so changes other code makes to y
                       // and z during the tween are kept. Capturing it once at the start would
                       // undo them.
                       Vector3 p = local ? t->LocalPosition() : t->Position();
                       p.x = x;
                       // Reading and writing use the same space; mixing them would shift the
                       // object by its parent's transform on each step.
                       if (local)
                           t->SetLocalPosition(p);
                       else
                           t->SetPosition(p);
                   },
                   endX, duration),
                transform);
}
} // namespace

Tween MoveX(Transform& transform, float endX, float duration) {
    return MoveOnlyX(transform, endX, duration, false);
}

Tween LocalMoveX(Transform& transform, float endX, float duration) {
    return MoveOnlyX(transform, endX, duration, true);
}

// Takes an offset and not an end point, in world space: an offset of (0, 2, 0) means two units
// along world y, even under a rotated parent.
Tween MoveBy(Transform& transform, Vector3 offset, float duration) {
    Transform* t = &transform;
    return Bind(By([t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, offset, duration),
                transform);
}

// The end is given as Euler angles while the transform is read and written as quaternions; ToEuler
// bridges the two, and `mode` is handed on to it unchanged.
Tween LocalRotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
    Transform* t = &transform;
    return Bind(ToEuler([t] { return t->LocalRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); },
                        endEuler, duration, mode),
                transform);
}

Tween Rotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
    Transform* t = &transform;
    return Bind(ToEuler([t] { return t->Rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, endEuler,
                        duration, mode),
                transform);
}

Tween LocalScale(Transform& transform, Vector3 endValue, float duration) {
    Transform* t = &transform;
    return Bind(
        To([t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, endValue, duration),
        transform);
}

// Sets the same scale on all three axes, z included; use the Vector3 form to leave an axis at a
// scale of its own.
Tween LocalScale(Transform& transform, float endValue, float duration) {
    return LocalScale(transform, Vector3{endValue, endValue, endValue}, duration);
}

// One strength for x and y with 0 for z, so the shake has no strength in depth. The Vector3
// argument selects the overload below, so this does not call itself.
Tween ShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut) {
    return ShakePosition(transform, duration, Vector3{strength, strength, 0.0f}, vibrato, randomness,
                         snapping, fadeOut);
}

Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut) {
    Transform* t = &transform;
    // Works on the local position, so an object under a moving parent still travels with it while
    // it shakes. Snapping is passed to Shake, unlike in the move tweens, where the setter rounds.
    return Bind(Shake([t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
                      duration, strength, vibrato, randomness, snapping, fadeOut),
                transform);
}

// The end value is in the parent's space, as the getter and setter use the local position; jump
// height, count and snapping are handed on to Jump.
Tween LocalJump(Transform& transform, Vector3 endValue, float jumpPower, int numJumps, float duration,
                bool snapping) {
    Transform* t = &transform;
    return Bind(Jump([t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, endValue,
                     jumpPower, numJumps, duration, snapping),
                transform);
}

// `punch` is a separate amount for each axis of the scale, so a zero component asks for no punch
// on that axis.
Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    Transform* t = &transform;
    return Bind(Punch([t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, punch,
                      duration, vibrato, elasticity),
                transform);
}

// The same punch as PunchScale, applied to the local position, so its direction follows the
// parent's axes and not the world's.
Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    Transform* t = &transform;
    return Bind(Punch([t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, punch,
                      duration, vibrato, elasticity),
                transform);
}

} // namespace engine::Tweens
