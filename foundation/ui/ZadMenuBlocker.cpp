#include "foundation/ui/ZadMenuBlocker.h"
#include "foundation/ui/WindowLinks.h"

namespace {
constexpr const char* blockerKey = "MenuStop";
}

void ZadMenuBlocker::OnStart() {
    WindowLinks::Current().StopPlayerActions(blockerKey);
}

// Also runs before destruction, so the hero is never left held by a vanished blocker.
void ZadMenuBlocker::OnDeactivate() {
    WindowLinks::Current().ResumePlayerActions(blockerKey);
}
