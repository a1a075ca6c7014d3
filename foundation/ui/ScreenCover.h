#pragma once
#include "engine/core/Ref.h"

class UIFader;

// A sequence's cover of the screen with a fader (the hub's, as a rule): it remembers that it covered
// and with which fader, so whichever path ends the sequence uncovers exactly once and never leaves
// the player a black screen.
class ScreenCover {
public:
    // Fades `fader` in; none covers nothing.
    void Cover(UIFader* fader);
    // Fades out again when this cover covered, and only while the fader can run its fade.
    void Uncover();
    // Forgets the cover without undoing it: a later sequence takes the screen over.
    void HandOver() { covered = false; }
    bool IsCovered() const { return covered; }

private:
    engine::Ref<UIFader> fader;
    bool covered = false;
};
