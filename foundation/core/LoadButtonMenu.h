#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <memory>
#include <string>

namespace engine {
class Object;
}
namespace engine::ui {
class Text;
}
class SaveData;
class TowerData;

// One save-slot button of the title: reads its slot file and shows the slot number, the name, the
// level and five collection badges.
class LoadButtonMenu final : public engine::Component {
public:
    static constexpr const char* EmptyName = "---";
    static constexpr const char* DamagedName = "Damaged file";

    bool IsItEmpty = true;
    std::shared_ptr<TowerData> towerStructure;
    int Index = 0; // the slot number, from 1
    engine::Ref<engine::ui::Text> UserText;
    engine::Ref<engine::ui::Text> LevelText;
    engine::Ref<engine::ui::Text> saveNumber;
    engine::Ref<engine::Object> FishComplete;
    engine::Ref<engine::Object> FlowerComplete;
    engine::Ref<engine::Object> StartComplete;
    engine::Ref<engine::Object> DimontComplete;
    engine::Ref<engine::Object> HeartComplete;

    // A file is there but cannot be read: the slot is neither empty nor playable, and only an erase
    // may replace it.
    bool IsItDamaged() const { return damaged; }

    void checkFiles();
    void SetSaveButton();
    void CheckFishesSaveData(const SaveData& saveData);
    void CheckSelfiesSaveData(const SaveData& saveData);
    void CheckFlowersSaveData(const SaveData& saveData);
    void CheckTreasuresSaveData(const SaveData& saveData);
    void CheckMusicSaveData(const SaveData& saveData);
    // The tower floors of the record whose statue was shown, pairs counted as they come.
    static int CountLevel(const SaveData& saveData, const TowerData* tower);

protected:
    void OnStart() override;

private:
    void ShowEmpty(const std::string& name);

    bool damaged = false;
};
