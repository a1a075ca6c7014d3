#include "foundation/core/GameController.h"

// Here, beside the hub: game code asks a face for the hub, the hub provides it.
template class FaceSlot<HubDialogue, GameController>;
template class FaceSlot<HubWindows, GameController>;
template class FaceSlot<HubHud, GameController>;
template class FaceSlot<HubWorld, GameController>;
template class FaceSlot<HubStory, GameController>;
