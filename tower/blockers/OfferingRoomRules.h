#pragma once
#include "foundation/save/BlockerOfferingSaveData.h"
#include <vector>

// One blocker room's offering statues, without any scene: each statue asks for one item, and the
// room is done once every statue has its own. The room is saved statue by statue, so a half-done
// room keeps its finished statues. A room may instead take either of two items (the first room's
// fish); the one given is kept by the room itself, never written into the room's data.
class OfferingRoomRules final {
public:
    using Records = std::vector<BlockerOfferingSaveData>;
    static constexpr int MaxStatues = 3;

    enum class Answer { Accepted, Refused, RefusedWithDeny };

    // The places of the room's statues among its five stands, statue by statue; none for a count
    // the room cannot hold.
    static std::vector<int> Positions(int count);

    // `required` holds the item asked by each statue, in statue order. With `either` given, every
    // statue takes either of its two items and shows the one given.
    OfferingRoomRules(int roomId, std::vector<int> required, std::vector<int> either = {});

    // Reads the room's record, or appends an empty one for a first visit.
    void Load(Records& records);

    // Whether the statue takes that item now.
    Answer Offer(int statue, int itemId) const;
    // The statue has its item; saves the room and answers true when the room became done now.
    bool Complete(int statue, int itemId, Records& records);

    int StatueCount() const { return static_cast<int>(required.size()); }
    bool IsDone(int statue) const;
    bool IsCompleted() const { return completed; }
    // The item a statue asks for or, once done, shows.
    int ItemOf(int statue) const;

private:
    void Save(Records& records) const;
    bool ValidStatue(int statue) const;

    int roomId = 0;
    std::vector<int> required;
    std::vector<int> either;
    std::vector<int> done;
    bool completed = false;
    int offered = 0;
};
