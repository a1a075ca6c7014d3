/*
 * Destroys only itself at creation; the referenced component is not touched.
 */
#include "player/touch/DestroyComponentOnNonMobile.h"
#include "engine/core/Runtime.h"

void DestroyComponentOnNonMobile::OnCreate() {
    engine::Destroy(*this);
}
