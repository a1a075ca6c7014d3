/*
 * Assembles complete gathering zones in a test world and offers short ways to act on them and to
 * read their save records. MakeZone builds the object while it is inactive and then runs one
 * frame, so a returned zone has already started and looked for its record. WorkAndLeave takes such
 * a zone into regrowth, and the hour rig then moves the clock. The zones of one rig write to the
 * same event list, so a test with several zones sees their events in one sequence.
 */
#pragma once
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "player/gathering/GatheringZoneController.h"
#include "player/gathering/GatheringZoneTrigger.h"
#include "player/tools/CutingTreesSkill.h"
#include "player/tools/PickaxeSkill.h"
#include "tests/support/HeroRig.h"
#include "tests/support/HourRig.h"
#include <memory>
#include <string>
#include <vector>

// A hub with its clock, the hero with his axe and pickaxe skills, and gathering zones to the hero's
// right whose phase events are recorded.
struct GatheringZoneRig {
    // Held by reference, so the world must outlive the rig. It also comes first because the hour
    // and hero rigs are built from it.
    TestWorld& world;
    HourRig hours;
    HeroRig rig;
    CutingTreesSkill* axe = nullptr;
    PickaxeSkill* pickaxe = nullptr;
    // Shared, because the listeners keep their own copy of the pointer: the list stays valid even
    // if a zone raises an event after the rig is gone.
    std::shared_ptr<std::vector<std::string>> raised = std::make_shared<std::vector<std::string>>();

    GatheringZoneRig(TestWorld& world, int startHour) : world(world), hours(world, startHour), rig(world) {
        // The hero's object owns both skills; the plain pointers are valid only as long as that
        // object lives.
        axe = &rig.object->AddComponent<CutingTreesSkill>();
        pickaxe = &rig.object->AddComponent<PickaxeSkill>();
        rig.hero->cutingTreesSkill = engine::Ref<CutingTreesSkill>(axe);
        rig.hero->pickaxeSkill = engine::Ref<PickaxeSkill>(pickaxe);
    }

    // The zone runs its start at the next frame; `raised` records "phase N" and "quiet N".
    GatheringZoneController& MakeZone(const std::string& id, GatheringZoneController::TypeOfMaterial type,
                                      int hoursToGrow = 3, std::vector<int> thresholds = {3, 6}) {
        engine::Object& object = world.CreateObject(id);
        // Kept inactive while the fields are filled, so the zone does not start with an empty id
        // or without its phases.
        object.SetActive(false);
        object.transform.SetPosition({2.0f, 0.0f, 0.0f});
        GatheringZoneController& zone = object.AddComponent<GatheringZoneController>();
        zone.id = id;
        zone.type = type;
        zone.hoursToStopGrowing = hoursToGrow;
        zone.usesToChangePhase = std::move(thresholds);
        // Runs to size() inclusive, as phase 0 is the full state and needs no threshold: {3, 6}
        // gives the phases 0, 1 and 2.
        for (std::size_t i = 0; i <= zone.usesToChangePhase.size(); ++i) {
            const std::shared_ptr<std::vector<std::string>> log = raised;
            zone.phases.emplace_back();
            // The index and the list pointer are captured by value, since both locals end with
            // this round of the loop.
            zone.phases.back().AddListener([log, i] { log->push_back("phase " + std::to_string(i)); });
            zone.phasesWithoutEffects.emplace_back();
            zone.phasesWithoutEffects.back().AddListener(
                [log, i] { log->push_back("quiet " + std::to_string(i)); });
        }
        zone.cam = engine::Ref<engine::Object>(&object.CreateChild("Camera"));
        zone.CanvasObject = engine::Ref<engine::Object>(&object.CreateChild("Panel"));
        zone.CanvasObject->SetActive(false);
        engine::Object& area = object.CreateChild("Area");
        GatheringZoneTrigger& trigger = area.AddComponent<GatheringZoneTrigger>();
        // Trigger and zone refer to each other, so both links must be set before the object
        // becomes active.
        trigger.gatheringZone = engine::Ref<GatheringZoneController>(&zone);
        zone.gatherTrigger = engine::Ref<GatheringZoneTrigger>(&trigger);
        zone.zone = engine::Ref<engine::Object>(&area);
        object.SetActive(true);
        world.StepFrames(1);
        return zone;
    }

    // Puts a new item with nothing but its id set into the hero's hand; the inventory is not
    // touched.
    void Select(int itemId) {
        auto item = std::make_shared<ItemData>();
        item->id = itemId;
        rig.hero->currentSelectedItem = std::make_shared<InventoryItem>(item, 1);
    }

    // Returns copies, so a result does not follow later changes in the save. All matches are
    // returned, which lets a test notice a duplicate record by the size.
    std::vector<ResourcesSaveData> Records(const std::string& id) const {
        std::vector<ResourcesSaveData> out;
        for (const ResourcesSaveData& record : SaveData::current().ResourcesSaveData)
            if (record.GatheringID == id) out.push_back(record);
        return out;
    }

    // Hits the zone until it has been worked once, then the hero leaves it: regrowth starts.
    void WorkAndLeave(GatheringZoneController& zone, int hits = 1) {
        for (int i = 0; i < hits; ++i)
            zone.HitGatheringZone();
        zone.OnPlayerExit();
    }
};
