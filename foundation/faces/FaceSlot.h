#pragma once

// The slot each face keeps: a face a test installed, else its owner (the hub or the hero). Only the
// owner's own sources instantiate it, with the owner complete; every face header declares its slot
// extern, so game code that includes a face never needs the owner's header.
template <class Face, class Owner> class FaceSlot {
public:
    // The installed face, else the owner's single instance; null when there is neither.
    static Face* Current();
    // Null puts the owner back. The caller keeps `face` alive while installed.
    static void Install(Face* face) { installed = face; }
    // The face of an owner the caller already holds; null for null.
    static Face* Of(Owner* owner);

protected:
    ~FaceSlot() = default;

private:
    static inline Face* installed = nullptr;
};

template <class Face, class Owner> Face* FaceSlot<Face, Owner>::Current() {
    return installed ? installed : Owner::Instance();
}

template <class Face, class Owner> Face* FaceSlot<Face, Owner>::Of(Owner* owner) {
    return owner;
}
