/*
 * Switches off the whole owning object, not just this component, during creation.
 */
#include "screens/dev/DevelopmentModeOnlyObject.h"
#include "engine/core/Object.h"

void DevelopmentModeOnlyObject::OnCreate() {
    GetObject().SetActive(false);
}
