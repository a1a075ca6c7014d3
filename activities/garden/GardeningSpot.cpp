#include "activities/garden/GardeningSpot.h"
#include "activities/garden/FlowerController.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

void GardeningSpot::RestartSpot() {
    if (FlowerController* plant = flower.Get()) {
        plant->FinishGrowing();
        GetRuntime().Destroy(plant->GetObject());
    }
    flower.Reset();
    assignedObject.Reset();
}
