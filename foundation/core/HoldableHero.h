#pragma once
#include <string_view>

// What a keyed hold stops and frees: the hero, or whatever stands in for him. Its object must also be
// an engine::Trackable, so a hold notices when it goes.
class HoldableHero {
public:
    // A key is held at most once; releasing a key not held does nothing.
    virtual void StopPlayerActions(std::string_view key) = 0;
    virtual void ResumePlayerActions(std::string_view key) = 0;
    virtual bool IsHeld(std::string_view key) const = 0;

protected:
    ~HoldableHero() = default;
};
