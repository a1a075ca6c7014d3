/*
 * Switches a list of objects on or off at start, by whether the controller's puzzle record is
 * done.
 */
#include "tower/rooms/CheckBellCinematic.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "tower/rooms/SavePuzzleController.h"

void CheckBellCinematic::OnStart() {
    SavePuzzleController* save = controller.Get();
    if (!save) {
        engine::Log::Warning("CheckBellCinematic " + GetObject().name +
                                 " has no controller: its objects are left as the scene set them",
                             &GetObject());
        return;
    }
    // This call also creates a missing record and then answers false, so the first visit shows the
    // objects.
    const bool done = save->CheckPuzzleStatus();
    engine::Log::Info(done ? "Se completo" : "No se completo");
    for (const engine::Ref<engine::Object>& element : objsToEnable)
        if (engine::Object* object = element.Get()) object->SetActive(!done);
}
