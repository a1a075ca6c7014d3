/*
 * Keeps hold of one tree while the trigger touches it and passes each shake request on to that
 * tree; with no tree held, a request does nothing.
 */
#include "world/props/ShakeTreeEvent.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "world/props/InteractuableTree.h"

void ShakeTreeEvent::ShakeTree() {
    if (InteractuableTree* target = tree.Get()) target->ShakeTreeOnlyTween();
}

void ShakeTreeEvent::OnTriggerStay2D(engine::Collider2D& other) {
    // The first tree found is kept until an exit, so later stay callbacks return here without
    // searching.
    if (tree || !other.GetObject().CompareTag("Tree")) return;
    engine::Object& object = other.GetObject();
    InteractuableTree* found = object.GetComponentInChildren<InteractuableTree>();
    // The tagged collider may sit above or below the tree component, hence the second search.
    if (!found) found = object.GetComponentInParent<InteractuableTree>();
    if (!found) return;
    tree = engine::Ref<InteractuableTree>(found);
    haveTreeReference = true;
}

void ShakeTreeEvent::OnTriggerExit2D(engine::Collider2D&) {
    tree.Reset();
    haveTreeReference = false;
}
