#pragma once

// One hidden book of the lost-books story. Held in a list of SaveData; yes/no fields hold 0 or 1.
struct HanzoBookHuntSaveData {
    int bookID = 0;
    int bookDiscovered = 0;
    int bookTaken = 0;
    int bookReturned = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("bookID", bookID);
        v.Field("bookDiscovered", bookDiscovered);
        v.Field("bookTaken", bookTaken);
        v.Field("bookReturned", bookReturned);
    }
};
