#pragma once
#include "player/PlayerSkill.h"

// The photo camera: the viewfinder and the photo album.
class PhotoCameraSkill final : public PlayerSkill {
public:
    bool inConfirmationWindow = false; // the keep-or-delete view of a new photo is open
    bool ItIdInOn = false;             // the viewfinder is on
    bool CanTryTakePhoto = false;
    bool canStartTakingPhotos = false; // the viewfinder start delay is over

    bool CanStartTakingPhotos() const { return canStartTakingPhotos; }
    void OpenCameraOptions() { Request("OpenCameraOptions"); }
};
