/*
 * Once, at scene start, makes the assigned virtual camera follow the hero's center; without a
 * camera or hero nothing changes.
 */
#include "player/camera/GivePlayerReferenceToCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "foundation/faces/HeroBody.h"

void GivePlayerReferenceToCamera::OnStart() {
    engine::VirtualCamera* camera = cam.Get();
    HeroBody* hero = HeroBody::Current();
    if (camera && hero) camera->SetFollow(&hero->Center().GetObject());
}
