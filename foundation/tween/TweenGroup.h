#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

class TweenUtilities;

// Plays several tween components together.
class TweenGroup : public engine::Component {
public:
    std::vector<engine::Ref<TweenUtilities>> tweeners; // empty slots are skipped
    // On creation, take every tween component of this object and its active descendants instead.
    bool useChildren = false;

    void Tween();
    void TweenReversed();
    void TweenImmediately();
    void TweenReveresImmediately();

protected:
    void OnCreate() override;

private:
    template <class Fn> void ForEachMember(Fn fn);
};
