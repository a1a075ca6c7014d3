#include "content/scenes/tower/ScenesTowerElevator.h"
#include "content/art/ArtLibrary.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/SharedPieces.h"
#include "content/kit/WorldPieces.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h"
#include "player/interaction/InteractionSource.h"
#include "tower/elevator/ElevatorController.h"
#include "tower/elevator/TowerSelectionController.h"
#include "tower/floors/TowerData.h"
#include "tower/hub/TowerHubController.h"
#include <string>
#include <vector>

namespace content {

namespace {

constexpr engine::Vector3 CabinAt{-45.4f, 58.6f, 0.0f};
constexpr engine::Vector3 CallAt{-42.9f, 57.0f, 0.0f};
constexpr int ElevatorCanvasOrder = 35;
constexpr int RowsShown = 7;

const engine::Color Finished{0.62f, 0.38f, 0.02f, 1.0f};
const engine::Color Unfinished{0.5f, 0.48f, 0.46f, 1.0f};

std::string EntryLabel(const TowerData* tower, const ElevatorRules::Entry& entry, bool top) {
    if (entry.index == ElevatorRules::PicturesRoom) return top ? "Pictures room" : "";
    const int position = tower ? tower->PositionOf(entry.index) : -1;
    return "Floor " + std::to_string(position + 1);
}

// The rows around the arrow: the list is longer than the window.
void ShowRows(const TowerSelectionController& elevator,
              const std::vector<engine::Ref<engine::ui::Text>>& rows) {
    const ElevatorRules& rules = elevator.Rules();
    const auto& entries = rules.Entries();
    const int count = static_cast<int>(entries.size());
    int first = rules.ArrowEntry() - RowsShown / 2;
    first = std::max(0, std::min(first, count - RowsShown));
    for (int row = 0; row < RowsShown; ++row) {
        engine::ui::Text* text = rows[static_cast<size_t>(row)].Get();
        if (!text) continue;
        const int at = first + row;
        if (at < 0 || at >= count) {
            text->text.clear();
            continue;
        }
        const ElevatorRules::Entry& entry = entries[static_cast<size_t>(at)];
        std::string line = at == rules.ArrowEntry() ? "> " : "   ";
        line += EntryLabel(elevator.towerData.get(), entry, at == 0);
        if (entry.heroHere) line += "  (here)";
        text->text = line;
        text->color = entry.glowing ? Finished : Unfinished;
    }
}

} // namespace

void AddElevator(engine::Scene& scene, TowerHubController& hub) {
    engine::Object& cabin = AddProp(scene, "ElevatorCabin", "Elevator.Cabin", CabinAt, {2.2f, 0.6f});
    engine::Object& shut = cabin.CreateChild("ElevatorDoorShut");
    engine::SpriteRenderer& shutLook = AddLook(shut, "Elevator.Cabin.Shut");
    shutLook.sortingOrder = 1;
    shut.SetActive(false);
    engine::Object& moving = cabin.CreateChild("ElevatorMoving");
    moving.SetActive(false);

    engine::Object& canvas = AddScreenCanvas(scene, "ElevatorCanvas", ElevatorCanvasOrder);
    engine::Object& cover = AddFullScreenImage(canvas, "ElevatorHallwayCover", {0.05f, 0.04f, 0.06f, 1.0f});
    AddCentredText(cover, "ElevatorRiding", "The elevator rides...", 48.0f, 0.5f).color = CreamOnWood;
    cover.SetActive(false);

    ShadedWindow shown = AddShadedWindow(canvas, "ElevatorWindow", "Elevator", 620.0f, 620.0f);
    std::vector<engine::Ref<engine::ui::Text>> rows;
    for (int row = 0; row < RowsShown; ++row) {
        const float top = 0.84f - row * 0.09f;
        rows.emplace_back(&AddTextBox(shown.frame, "ElevatorRow" + std::to_string(row), "", 34.0f,
                                      {0.12f, top - 0.08f}, {0.88f, top}, engine::ui::TextAlignment::Left));
    }

    engine::Object& root = canvas.CreateChild("ElevatorSelection");
    root.SetActive(false); // every reference goes in before it starts
    TowerSelectionController& elevator = root.AddComponent<TowerSelectionController>();
    elevator.towerData = hub.TowerStrcuture;
    elevator.window = engine::Ref<WindowManager>(&shown.window);
    elevator.movingCollider = engine::Ref<engine::Object>(&moving);
    elevator.halwayCover = engine::Ref<engine::Object>(&cover);
    elevator.doorClosed = engine::Ref<engine::Object>(&shut);
    elevator.picturesRoomBuilt = false; // its scene comes with the photographs
    const engine::Ref<TowerSelectionController> elevatorRef(&elevator);
    auto call = [elevatorRef](void (TowerSelectionController::*method)()) {
        return [elevatorRef, method] {
            if (TowerSelectionController* open = elevatorRef.Get()) (open->*method)();
        };
    };
    engine::ui::Button& up = AddButton(shown.frame, "ElevatorUp", "Up", 0.2f, 0.14f, 150.0f, 64.0f);
    engine::ui::Button& ride = AddButton(shown.frame, "ElevatorRide", "Ride", 0.5f, 0.14f, 150.0f, 64.0f);
    engine::ui::Button& down = AddButton(shown.frame, "ElevatorDown", "Down", 0.8f, 0.14f, 150.0f, 64.0f);
    up.onClick.AddListener(call(&TowerSelectionController::UpTowerScroll));
    ride.onClick.AddListener(call(&TowerSelectionController::MoveFloorConfirm));
    down.onClick.AddListener(call(&TowerSelectionController::DownTowerScroll));
    ChainHorizontally({&up, &ride, &down});
    shown.window.StartButon = engine::Ref<engine::Object>(&ride.GetObject());
    // The hall's own window group: it hands the window its focus and the menus' action map.
    canvas.AddComponent<WindowsController>().windows.push_back(engine::Ref<WindowManager>(&shown.window));
    elevator.OnListChanged.AddListener([elevatorRef, rows] {
        if (const TowerSelectionController* open = elevatorRef.Get()) ShowRows(*open, rows);
    });
    // The hall around the cabin turns into the floor chosen while the cover hides it.
    const engine::Ref<TowerHubController> hubRef(&hub);
    elevator.OnHallwayCovered.AddListener([hubRef] {
        if (TowerHubController* floor = hubRef.Get()) {
            floor->ClearAllNPCsOnScene();
            floor->StartingSetUp();
        }
    });
    root.SetActive(true);
    ElevatorController& record = cabin.AddComponent<ElevatorController>();
    record.RoomIndex = ElevatorRoomIndex;

    engine::Object& callPost = AddProp(scene, "ElevatorCall", "Elevator.Pedestal", CallAt, {0.6f, 0.3f});
    InteractionSource& use = AddInteractable(callPost, {1.4f, 1.4f});
    // The hub's window slot holds this hall's list while the hall stands.
    use.InteractionReceived.AddListener([elevatorRef] {
        GameController* game = GameController::Instance();
        if (!game || !elevatorRef) return;
        game->towerSelectionUI = elevatorRef;
        game->ShowUITowerSelection();
    });
}

} // namespace content
