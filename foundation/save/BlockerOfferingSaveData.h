#pragma once
#include <vector>

// A blocker room's offering statues. Held in a list of SaveData; yes/no fields hold 0 or 1.
struct BlockerOfferingSaveData {
    int id = 0;
    int isCompleted = 0;
    std::vector<int> statuesCompleted;
    int offeredItem = 0; // the item id given where the room takes either of two; 0 for none

    template <class V> void VisitFields(V& v) {
        v.Field("id", id);
        v.Field("isCompleted", isCompleted);
        v.Field("statuesCompleted", statuesCompleted);
        v.Field("offeredItem", offeredItem);
    }
};
