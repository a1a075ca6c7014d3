#include "puzzles/rooms/potion/PipeDoor.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

void PipeDoor::OnCreate() {
    block = engine::Ref<engine::Collider2D>(GetObject().GetComponent<engine::Collider2D>());
    if (forceOpen) Open(nullptr);
}

void PipeDoor::OnStart() {
    // Looked for once the whole piece is active: while it is being switched on, the ends below the
    // one being created do not count as active yet. The other end is the last active one on the piece,
    // searched from the piece down.
    const engine::Object* piece = GetObject().Parent();
    if (!piece) piece = &GetObject();
    for (PipeDoor* end : piece->GetComponentsInChildren<PipeDoor>())
        if (end != this) sibling = engine::Ref<PipeDoor>(end);
}

engine::Vector3 PipeDoor::Position() const {
    return GetTransform().Position();
}

bool PipeDoor::IsBlocked() const {
    const engine::Collider2D* collider = block.Get();
    return collider && collider->Enabled();
}

void PipeDoor::Open(PipeDoor* touching) {
    connected = engine::Ref<PipeDoor>(touching);
    if (engine::Collider2D* collider = block.Get()) collider->SetEnabled(false);
}

void PipeDoor::Close() {
    if (forceOpen) return;
    if (engine::Collider2D* collider = block.Get()) collider->SetEnabled(true);
    connected = engine::Ref<PipeDoor>();
}
