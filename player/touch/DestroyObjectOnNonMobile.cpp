/*
 * Destroys only this component at creation, not the object carrying it.
 */
#include "player/touch/DestroyObjectOnNonMobile.h"
#include "engine/core/Runtime.h"

void DestroyObjectOnNonMobile::OnCreate() {
    engine::Destroy(*this);
}
