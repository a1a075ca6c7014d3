/*
 * Walks the door list on deactivation and reverses each door that still exists, skipping destroyed
 * ones.
 */
#include "foundation/util/DoorBackUtility.h"
#include "foundation/tween/TweenUtilities.h"

void DoorBackUtility::OnDeactivate() {
    for (const engine::Ref<TweenUtilities>& door : tweenDoors)
        if (TweenUtilities* t = door.Get()) t->TweenImmediatelyReversed();
}
