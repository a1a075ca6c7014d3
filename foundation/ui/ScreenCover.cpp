#include "foundation/ui/ScreenCover.h"
#include "foundation/ui/UIFader.h"

void ScreenCover::Cover(UIFader* with) {
    if (!with) return;
    fader = engine::Ref<UIFader>(with);
    covered = true;
    with->FadeIn();
}

void ScreenCover::Uncover() {
    if (!covered) return;
    covered = false;
    // A fader switched off (its hub going) could not run the fade; the cover goes with it.
    if (UIFader* with = fader.Get(); with && with->IsActiveAndEnabled()) with->FadeOut();
}
