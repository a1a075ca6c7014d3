#include "items/bag/InventoryWindowController.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenTypes.h"
#include "foundation/core/GameController.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/WindowManager.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "player/PlayerController.h"
#include "screens/journal/JornalWindowController.h"
#include "screens/map/MapWindowController.h"
#include <algorithm>

void InventoryWindowController::OnCreate() {
    HookHero();
}

void InventoryWindowController::OnActivate() {
    HookHero();
}

void InventoryWindowController::OnStart() {
    // The hero may be built after the bag in the same frame.
    HookHero();
}

void InventoryWindowController::HookHero() {
    PlayerController* hero = PlayerController::Instance();
    if (!hero || hookedHero.Get() == hero) return;
    hookedHero = engine::Ref<PlayerController>(hero);
    useItemRequest = hero->OnUseItemRequested.Subscribe([this] { UseItem(); });
}

void InventoryWindowController::UseItem() {
    PlayerController* hero = PlayerController::Instance();
    if (!hero || hero->controlsStopped) return;
    GameController* hub = GameController::Instance();
    if (hub && hub->showingItem) return;
    const std::shared_ptr<InventoryItem> entry = hero->currentSelectedItem;
    const ItemData* item = entry ? entry->Item() : nullptr;
    if (!item) return;
    // A selection that has left the bag (used up, dropped) is stale; key items never take a slot.
    if (const ItemsInventory* bag = hero->inventory.get(); bag && !ItemsInventory::IsKeyItem(item->id)) {
        const auto& held = bag->Items();
        if (std::find(held.begin(), held.end(), entry) == held.end()) return;
    }
    const bool special = item->tool.isItTool || item->id == ItemsInventory::mirrorId;
    if (special && !hero->CanOpenSpecialObjects) {
        hero->ShowCantOpenSpecialObject();
        return;
    }
    if (hub) hub->eventOnUseItem.Invoke();
    if (item->tool.isItTool)
        hero->UseTool(item->tool.toolType, *item);
    else if (!item->instanceTemplate.empty())
        ToggleItemInstance(*item);
}

void InventoryWindowController::ToggleItemInstance(const ItemData& item) {
    if (engine::Object* spawned = itemInstance.Get()) {
        GetRuntime().Destroy(*spawned);
        itemInstance.Reset();
        return;
    }
    static constexpr std::string_view glassRooms[] = {"007_Tower3", "002_Tower_DarkPuzzle", "000_Tower0",
                                                      "009_Tower_PuzzleDice", "011_Tower_PuzzleBall"};
    const engine::Scene* active = GetRuntime().Scenes().ActiveScene();
    const bool inGlassRoom = active && std::find(std::begin(glassRooms), std::end(glassRooms),
                                                 active->Name()) != std::end(glassRooms);
    const bool bagLens = inGlassRoom && item.name == "Magnifying Glass" && !LupaGlas.empty();
    engine::Vector3 centre;
    if (const engine::Camera* view = engine::Camera::Main())
        centre = view->ScreenToWorldPoint({static_cast<float>(view->PixelWidth()) / 2.0f,
                                           static_cast<float>(view->PixelHeight()) / 2.0f, 0.0f});
    centre.z = 0.0f;
    itemInstance = engine::Ref<engine::Object>(
        GetRuntime().Instantiate(bagLens ? LupaGlas : item.instanceTemplate, centre));
}

void InventoryWindowController::OpenWindow() {
    if (!GetObject().ActiveInHierarchy() || isItOpen) return;
    if (const PlayerController* hero = PlayerController::Instance(); hero && !hero->MenuInputsPass()) return;
    session.Open(window.Get(), [this] { CloseWindow(); });
    isItOpen = true;
    if (GameController* hub = GameController::Instance()) {
        hub->isInventoryOpened = true;
        mapRequest = hub->eventOpenMapWindow.Subscribe([this] { OpenMapFromBag(); });
        journalRequest = hub->eventOpenJournalFromInventory.Subscribe([this] { OpenJournalFromBag(); });
    }
    engine::Time::SetTimeScale(0.0f);
}

void InventoryWindowController::Unhook() {
    session.StopListening();
    mapRequest.Release();
    journalRequest.Release();
}

void InventoryWindowController::CloseWindow() {
    if (!isItOpen || !canCloseWindow) return;
    Close(false);
}

void InventoryWindowController::CloseWindowToMap() {
    if (!isItOpen) return;
    Close(true);
}

void InventoryWindowController::Close(bool toMap) {
    Unhook();
    if (toMap) session.HandOverMap();
    session.Close();
    isItOpen = false;
    if (GameController* hub = GameController::Instance()) hub->isInventoryOpened = false;
    engine::Time::SetTimeScale(1.0f);
}

void InventoryWindowController::OnDeactivate() {
    // A bag switched off while open must not leave the hero held or time stopped.
    CloseWindowToMap();
    Unhook();
}

void InventoryWindowController::OpenMapFromBag() {
    CloseWindowToMap();
    if (GameController* hub = GameController::Instance()) hub->OpenMapWindow();
}

void InventoryWindowController::OpenJournalFromBag() {
    CloseWindowToMap();
    if (GameController* hub = GameController::Instance())
        if (JornalWindowController* journal = hub->jornalWindow.Get()) journal->OpenWindow(true);
}

void InventoryWindowController::ActivateAdmirationSignBag() {
    admirationSignLit = true;
    TweenUtilities* sign = admirationSignBag.Get();
    if (!sign) return;
    for (TweenSettings& entry : sign->tweens)
        entry.ease = engine::Ease::OutBounce;
    sign->TweenAll();
}

void InventoryWindowController::DeactivateAdmirationSignBag() {
    admirationSignLit = false;
    TweenUtilities* sign = admirationSignBag.Get();
    if (!sign) return;
    for (TweenSettings& entry : sign->tweens)
        entry.ease = engine::Ease::OutExpo;
    sign->TweenAllReverse();
}
