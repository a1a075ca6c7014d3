#pragma once
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryWindowController.h"
#include "items/bag/ItemsInventory.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "player/interaction/PlayerInteraction.h"
#include "player/movement/Movement.h"
#include "screens/journal/JornalWindowController.h"
#include "screens/map/MapWindowController.h"
#include "screens/pause/PauseWindowController.h"
#include "tests/support/TestWorld.h"
#include <functional>
#include <memory>

// The persistent hub, the input hub and the hero (with a bag) as the persistent scene has them:
// built in one frame and then registered in one registry, with a blank record in play for the
// rig's life. With menus, the windows the hub's switches reach (pause, bag, map, journal) and the
// HUD's bag button and touch canvas come in the same frame; `alsoBuild` adds a test's own objects
// to it.
class HubRig {
public:
    struct Parts {
        bool menus = false;
        bool walking = false; // the hero's mover and his interaction
    };

    HubRig(TestWorld& world, Parts parts, const std::function<void(HubRig&)>& alsoBuild = {}) : world(world) {
        SaveData::current(nullptr);
        world.runtime.BeginBuild(&world.TestScene());
        hub = &world.CreateObject("Hub").AddComponent<GameController>();
        hub->gameData = data;
        input = &world.CreateObject("Input").AddComponent<InputController>();
        hero = &world.CreateObject("Hero").AddComponent<PlayerController>();
        hero->inventory = std::make_shared<ItemsInventory>();
        if (parts.menus) AddMenus();
        if (parts.walking) {
            engine::Object& heroObject = hero->GetObject();
            hero->movement = &heroObject.AddComponent<Movement>();
            hero->playerInteraction = &heroObject.AddComponent<PlayerInteraction>();
        }
        if (alsoBuild) alsoBuild(*this);
        world.runtime.EndBuild();
        data->SetPlayer(engine::Ref<PlayerController>(hero));
        data->SetInputController(engine::Ref<InputController>(input));
    }
    explicit HubRig(TestWorld& world) : HubRig(world, Parts{}) {}
    ~HubRig() { SaveData::current(nullptr); }
    HubRig(const HubRig&) = delete;
    HubRig& operator=(const HubRig&) = delete;

    engine::Object& CreateObject(const std::string& name) { return world.CreateObject(name); }

    std::shared_ptr<GameData> data = std::make_shared<GameData>();
    GameController* hub = nullptr;
    InputController* input = nullptr;
    PlayerController* hero = nullptr;
    PauseWindowController* pause = nullptr; // these four and the HUD pieces with menus only
    InventoryWindowController* bag = nullptr;
    MapWindowController* map = nullptr;
    JornalWindowController* journal = nullptr;

private:
    void AddMenus() {
        pause = &world.CreateObject("Pause").AddComponent<PauseWindowController>();
        bag = &world.CreateObject("BagWindow").AddComponent<InventoryWindowController>();
        map = &world.CreateObject("Map").AddComponent<MapWindowController>();
        journal = &world.CreateObject("Journal").AddComponent<JornalWindowController>();
        journal->closeButton = &world.CreateObject("JournalClose");
        hub->pauseWindow = pause;
        hub->inventoryWindow = bag;
        hub->mapController = map;
        hub->jornalWindow = journal;
        hub->BackpackButon = &world.CreateObject("BagButton");
        hub->JoystickCanvas = &world.CreateObject("Joystick");
    }

    TestWorld& world;
};
