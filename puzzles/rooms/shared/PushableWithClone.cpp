/*
 * Sets the friction of the block by whether the clone is in the trigger. Entering just raises a
 * flag that OnFrame acts on, while leaving restores the higher value at once.
 */
#include "puzzles/rooms/shared/PushableWithClone.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "player/tools/PushableObject.h"
#include "puzzles/rooms/shared/ZadClone.h"

void PushableWithClone::OnStart() {
    pushable = engine::Ref<PushableObject>(GetComponent<PushableObject>());
    if (PushableObject* block = pushable.Get()) block->friction = Alone;
}

void PushableWithClone::OnFrame() {
    if (!isCloneInRange) return;
    // Written again each frame in range, so a friction set elsewhere in the meantime is
    // overwritten.
    if (PushableObject* block = pushable.Get()) block->friction = WithClone;
}

void PushableWithClone::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetObject().CompareTag(ZadClone::Tag)) isCloneInRange = true;
}

void PushableWithClone::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag(ZadClone::Tag)) return;
    isCloneInRange = false;
    if (PushableObject* block = pushable.Get()) block->friction = Alone;
}
