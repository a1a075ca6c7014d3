#pragma once
#include "engine/core/Component.h"
#include "foundation/tween/TweenSettings.h"
#include <vector>

// A list of tween entries on one object that code plays forward, backward or snaps to either end.
class TweenUtilities : public engine::Component {
public:
    // TweenAll and TweenAllReverse only: they then play while the time scale is 0.
    bool ignoreTimeScale = false;
    bool startTweenOnActivate = false;
    std::vector<TweenSettings> tweens;

    void TweenAll();
    void TweenAllReverse();
    // Always on scaled time. An index outside the list is reported and ignored.
    void TweenSingle(int index);
    void TweenSingleReverse(int index);
    void TweenImmediately();
    void TweenImmediatelyReversed();
    // Stops every entry where it is; no OnTweenFinish.
    void KillAll();

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    bool IsValidIndex(int index, const char* operation) const;
};
