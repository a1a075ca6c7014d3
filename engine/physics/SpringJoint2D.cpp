/*
 * Puts the joint into the runtime's physics world on activation and takes it out on deactivation.
 */
#include "engine/physics/SpringJoint2D.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

void SpringJoint2D::OnActivate() {
    GetRuntime().GetSystem<PhysicsWorld2D>().AddJoint(*this);
}

void SpringJoint2D::OnDeactivate() {
    if (world) world->RemoveJoint(*this);
}

} // namespace engine
