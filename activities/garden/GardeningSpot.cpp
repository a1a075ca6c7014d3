/*
 * Ties a plant to its cell and takes it off again. RestartSpot finishes the growth before
 * destroying the plant's object, and clears both references even when no plant stood there.
 */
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
    objectAssigned.Reset();
}

void GardeningSpot::AssignPlantToSpot(FlowerController& newFlower) {
    flower = engine::Ref<FlowerController>(&newFlower);
    objectAssigned = engine::Ref<engine::Object>(&newFlower.GetObject());
    currentState = Plant;
}
