#pragma once
#include "activities/decoration/IGrid.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "player/HeroHold.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class GameData;
class GridCellView;

// The house's decoration grid: floor rows below, the top two rows on the wall. Its cells are made
// once, hidden; while it shows, the hero stands still.
class GridView final : public engine::Component, public IGrid {
public:
    static constexpr int WallSize = 2;
    static constexpr float WallRaise = 0.3f; // wall cells stand this much higher
    static constexpr std::string_view HeroKey = "gridview";

    int width = 0;
    int heigh = 0;
    engine::Ref<engine::Object> cellsParent;
    std::string cellTemplate; // a template carrying a GridCellView; a bare cell when empty
    std::vector<engine::Ref<GridCellView>> cells; // [x * heigh + y]
    engine::Vector3 cellSize{1.0f, 1.0f, 0.0f};
    bool isShowing = false;
    std::shared_ptr<GameData> gameData;

    // Makes the cells, once; the scene's values must be set by then.
    void Build();
    bool IsBuilt() const { return built; }

    engine::Vector3 CellSize() const override { return cellSize; }
    int Width() const override { return width; }
    void Width(int value) override { width = value; }
    int Height() const override { return heigh; }
    void Height(int value) override { heigh = value; }
    engine::Vector3 Position() const override;
    IGridCell* Cells(int x, int y) const override;
    bool IsShowing() const override { return isShowing; }
    engine::Vector3 GetNearestPosition(engine::Vector3) const override { return {}; }
    IGridCell* GetNearestCell(engine::Vector3 position) const override;
    IGridCell* GetNextCell(IGridCell& currentCell, Direction direction,
                           engine::Vector2 selectorSize) const override;
    void ToggleGrid() override;
    void HideGrid() override;
    void DrawGrid() override;
    void DeleteGrid() override {}

    GridCellView* GetCellAtValues(int x, int y) const;
    bool IsAtTopLimit(const IGridCell& currentCell, engine::Vector2 selectorSize) const;
    bool IsWall(int y) const { return y >= heigh - WallSize; }
    bool IsFloor(int y) const { return y < heigh - WallSize; }

protected:
    void OnStart() override { Build(); }

private:
    bool built = false;
    HeroHold hold{HeroKey};
};
