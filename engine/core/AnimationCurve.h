#pragma once
#include <vector>

namespace engine {

// A keyed curve: cubic Hermite between keys, clamped outside them. Used as an ease and for
// authored timings (sitting, jumps, speeds).
class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float t) const;
    const std::vector<Key>& Keys() const { return keys; }
    void AddKey(Key key);
    bool Empty() const { return keys.empty(); }

private:
    std::vector<Key> keys; // sorted by time
};

} // namespace engine
