#pragma once
#include <string>

// A one-time cinematic that may run, and whether it ran. Held in a list of SaveData; yes/no fields hold 0
// or 1.
struct CinematicSaveData {
    std::string CinematicID;
    int CanDoneCinematic = 0;
    int CinematicAlreadyDone = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("CinematicID", CinematicID);
        v.Field("CanDoneCinematic", CanDoneCinematic);
        v.Field("CinematicAlreadyDone", CinematicAlreadyDone);
    }
};
