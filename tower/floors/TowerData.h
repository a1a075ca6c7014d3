#pragma once
#include "engine/core/Color.h"
#include "engine/core/Resources.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}
class GateData;
class ItemData;

// The tower's floors in climbing order. A floor is named everywhere by its save index; its place in
// the list (its position) only numbers it for the player, for the floor-entered analytics and for
// stepping to the next or previous floor.
class TowerData final : public engine::DataAsset {
public:
    enum class Stages { Village, Forest, Beach, Desert, Mountains };

    struct DialogsForTower {
        std::string dialogKey; // localisation key of one line
        std::shared_ptr<engine::Sprite> headNPCForDialog;
        std::string name; // the speaker's id for the dialogue box
    };

    struct RoomData {
        int SaveIndex = 0; // the ID of the floor's records and RoomSaveIndex while it is current
        int OrderIndex = 0;
        std::string SceneName; // the floor's puzzle scene
        std::shared_ptr<GateData> Gate;
        std::string NPC; // template of the villager trapped in the statue
        std::vector<std::string> Exta_NPCS;
        std::shared_ptr<ItemData> CompletionItem;
        int CompletionItemQuantity = 1;
        Stages stage = Stages::Village;
        std::shared_ptr<engine::Sprite> Statue_A, Statue_B, Statue_C, Statue_D;
        std::shared_ptr<engine::Sprite> Door_Complete, Door_Top, Door_Left, Door_Rigth;
        std::shared_ptr<engine::Sprite> Normal_Face, Gloow_Face;
        engine::Color floorColor = engine::Color::White();
        engine::Color heartDoorColor = engine::Color::White();
        engine::Color blockerRoomDoorColor = engine::Color::White();
        std::vector<DialogsForTower> dialogs;
        bool haveNextBlockerRoom = false;
        int nextBlockerRoomIndex = 0;
        bool havePrevBlockerRoom = false;
        int prevBlockerRoomIndex = 0;
    };

    static constexpr int FirstFloorIndex = 14;
    static constexpr int LastFloorIndex = 45;
    static constexpr int PicturesRoomIndex = 69; // reached by the elevator only; not a floor

    // Starts with the tower's floors, one per save index from the first floor to the last.
    TowerData();

    std::vector<RoomData> Rooms;

    // The position of the floor with this save index, or -1 when no floor has it.
    int PositionOf(int saveIndex) const;
    // None when no floor has it.
    const RoomData* FindBySaveIndex(int saveIndex) const;
    // Content decides the positions asked for, so a position off the list is logged and answered
    // with none instead of being read.
    const RoomData* RoomAt(int position) const;
};
