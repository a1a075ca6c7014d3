/*
 * Asks the engine to destroy it as soon as it is created.
 */
#include "player/DestroyObjectOnNonMobile.h"
#include "engine/core/Runtime.h"

void DestroyObjectOnNonMobile::OnCreate() {
    engine::Destroy(*this);
}
