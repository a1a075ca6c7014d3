/*
 * Writes 1 or 0 to the material's _ActivateGlow, if there is a material.
 */
#include "world/scenery/SetOutlineValues.h"
#include "engine/render/Material.h"

void SetOutlineValues::EnableGlow() {
    if (mat) mat->SetInt("_ActivateGlow", 1);
}

void SetOutlineValues::DisableGlow() {
    if (mat) mat->SetInt("_ActivateGlow", 0);
}
