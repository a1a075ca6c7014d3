#include "foundation/ui/ZadMenuBlocker.h"

void ZadMenuBlocker::OnStart() {
    hold.HoldHero();
}

// Also runs before destruction, so the hero is never left held by a vanished blocker.
void ZadMenuBlocker::OnDeactivate() {
    hold.ReleaseHero();
}
