#include "puzzles/rooms/potion/PipesController.h"
#include "engine/core/Object.h"
#include "puzzles/rooms/potion/PipeDoor.h"
#include "puzzles/rooms/potion/PipeNetwork.h"
#include <cstddef>

void PipesController::OnStart() {
    // Once the whole network is active: while it is being switched on, its ends do not count as active.
    for (PipeDoor* door : GetObject().GetComponentsInChildren<PipeDoor>())
        doors.emplace_back(door);
}

int PipesController::IndexOf(const PipeDoor* door) const {
    if (!door) return PipeNetwork::NoEnd;
    for (std::size_t i = 0; i < doors.size(); ++i)
        if (doors[i].Get() == door) return static_cast<int>(i);
    return PipeNetwork::NoEnd;
}

void PipesController::OnFrame() {
    std::vector<PipeNetwork::End> ends;
    ends.reserve(doors.size());
    for (const engine::Ref<PipeDoor>& door : doors) {
        // A destroyed end lies out of every reach, so nothing touches it.
        if (const PipeDoor* end = door.Get()) {
            const engine::Vector3 at = end->Position();
            ends.push_back({at.x, at.y});
        } else {
            ends.push_back({1e30f, 1e30f});
        }
    }
    const std::vector<int> touching = PipeNetwork::Touching(ends, connectedDistance);
    for (std::size_t i = 0; i < doors.size(); ++i) {
        PipeDoor* end = doors[i].Get();
        if (!end) continue;
        if (touching[i] == PipeNetwork::NoEnd)
            end->Close();
        else
            end->Open(doors[static_cast<std::size_t>(touching[i])].Get());
    }
    std::vector<int> siblings(doors.size(), PipeNetwork::NoEnd);
    for (std::size_t i = 0; i < doors.size(); ++i)
        if (const PipeDoor* end = doors[i].Get()) siblings[i] = IndexOf(end->SiblingDoor());
    const int last = IndexOf(lastDoor.Get());
    fullPathConnected = PipeNetwork::Joined(IndexOf(firstDoor.Get()), last, touching, siblings);
    // The flask's end stays blocked until the whole chain is joined, even while something touches it.
    if (PipeDoor* end = lastDoor.Get()) {
        if (fullPathConnected)
            end->Open(end->ConnectedDoor());
        else
            end->Close();
    }
}
