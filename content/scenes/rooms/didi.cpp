/*
 * Lays out a tower room of three chambers, each with a pit crossed by red and blue tiles of which
 * one colour is up at a time. Character maps drive the work: the ground leaves the pit blank, and
 * a pit cell yields its tiles, perhaps a toggle and, where footing can be missing, a trigger for a
 * fall. The controller gets the tiles in two lists, one per colour, and the triggers call it to
 * toggle, to drop Zad or to change chamber. Only the first chamber is on at the start; a strip
 * past the last pit pays the reward.
 */
#include "content/kit/MovementRooms.h"

// Didi's floors.
namespace content::movementrooms {

namespace {

// Three chambers side by side, each a hall with a pit of dark crossed by coloured tiles.
constexpr float DidiChamberWidth = 20.0f;
constexpr engine::Vector3 DidiEntry{-7.0f, -0.5f, 0.0f}; // on the line of the tiles
// Columns -4 to 4 make nine, the length of each string in DidiPits. The pit loop reads that many
// characters per row, so the limits and the strings have to change together.
constexpr int DidiPitLeft = -4; // the pit's columns in every chamber, from its centre
constexpr int DidiPitRight = 4;

// Turns a place measured from a chamber's centre into a scene position: chamber 1 with x 6.5 gives
// 1 x 20 + 6.5 = 26.5. The height is the same in every chamber.
engine::Vector3 InChamber(int chamber, float x, float y) {
    return {static_cast<float>(chamber) * DidiChamberWidth + x, y, 0.0f};
}

art::GroundMap DidiGround() {
    art::GroundMap map;
    map.origin = {-10.0f, -5.0f};
    map.seed = 24;
    // Builds one row across all the chambers, 20 characters for each. With the pit on, a chamber
    // reads: wall, five inside cells, nine blanks, four inside cells, wall.
    auto row = [](char wall, char inside, bool pit) {
        std::string r;
        for (int chamber = 0; chamber < DidiFloors::Chambers; ++chamber)
            for (int x = -10; x < 10; ++x)
                r +=
                    x == -10 || x == 9 ? wall : (pit && x >= DidiPitLeft && x <= DidiPitRight ? ' ' : inside);
        return r;
    };
    map.rows.push_back(row('+', '+', false));
    map.rows.push_back(row('+', '^', false));
    map.rows.push_back(row('#', '#', false));
    // Seven rows, to match the seven of each chamber in DidiPits.
    for (int i = 0; i < 7; ++i)
        map.rows.push_back(row('#', 'o', true));
    map.rows.push_back(row('#', '#', false));
    return map;
}

// The tiles over each chamber's pit: 'r' red, 'b' blue, 'p' both (a plinth the colours never take
// away), 't' both with a toggle on it; rows from the top (y = 2) down.
const char* const DidiPits[DidiFloors::Chambers][7] = {
    {".........", ".........", ".........", "bbbbtrrrr", ".........", ".........", "........."},
    {".........", "..rrtbbb.", "..r....b.", "bbt....bb", ".........", ".........", "........."},
    {".........", ".........", "....rrrr.", "bbbtr..tb", ".........", ".........", "........."},
};

} // namespace

void BuildDidiPuzzleScene(engine::Scene& scene) {
    PrepareTowerRoom(scene, DidiPuzzleScene, DidiEntry, engine::Color(0.02f, 0.02f, 0.05f, 1.0f));
    art::BuildGround(scene, DidiGround());
    AddHallLight(scene, {0.74f, 0.72f, 0.9f, 1.0f});
    for (int chamber = 0; chamber < DidiFloors::Chambers; ++chamber) {
        AddHallLamp(scene, InChamber(chamber, -8.5f, 2.4f));
        AddHallLamp(scene, InChamber(chamber, 8.5f, 2.4f));
    }

    engine::Object& room = scene.CreateObject("DidiPuzzleRoom");
    room.SetActive(false); // the scene's references go in before the room starts
    const RoomReward reward = AddCagedReward(scene, room, DidiPuzzleRoomIndex, "DidiPuzzle",
                                             DidiPuzzleRewardItemId, InChamber(2, 7.0f, 1.0f));
    DidiPuzzleController& didi = room.AddComponent<DidiPuzzleController>();
    didi.posWhenStartRoom1 = DidiEntry;
    // Arrival places lie 6.5 from a chamber's centre, between the pit's triggers and the gate
    // areas, which begin at 8.3 - 0.4 = 7.9. Nearer the gate, an arrival could set it off and send
    // Zad straight back.
    didi.posGoBackRoom1 = InChamber(0, 6.5f, -0.5f);
    didi.posWhenStartRoom2 = InChamber(1, -6.5f, -0.5f);
    didi.posGoBackRoom2 = InChamber(1, 6.5f, -0.5f);
    didi.posWhenStartRoom3 = InChamber(2, -6.5f, -0.5f);
    didi.smokeTemplate = SmokeTemplate;
    didi.savePuzzleController = reward.save;
    didi.item = reward.item;
    didi.coin = reward.coin;
    const engine::Ref<DidiPuzzleController> didiRef(&didi);

    for (int chamber = 0; chamber < DidiFloors::Chambers; ++chamber) {
        engine::Object& hall = scene.CreateObject("DidiChamber" + std::to_string(chamber + 1));
        AddRoomView(hall, InChamber(chamber, 0.0f, 0.0f), 5.9f); // on with its hall
        didi.rooms.emplace_back(&hall);
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column <= DidiPitRight - DidiPitLeft; ++column) {
                // In the first chamber's "bbbbtrrrr" Zad walks the blue tiles to the toggle in the
                // middle; only once it has switched the colours do the four red tiles carry him
                // on.
                const char cell = DidiPits[chamber][row][column];
                // Columns count from the pit's left and rows from its top: column 4, row 3 gives x
                // -4 + 4 + 0.5 = 0.5 and y 2.5 - 3 = -0.5, the height of the entry and the gates.
                const engine::Vector3 at = InChamber(chamber, static_cast<float>(DidiPitLeft + column) + 0.5f,
                                                     2.5f - static_cast<float>(row));
                const bool red = cell == 'r' || cell == 'p' || cell == 't';
                const bool blue = cell == 'b' || cell == 'p' || cell == 't';
                // A cell of both colours gets two tiles on one spot, one in each list, so one
                // remains when the other colour goes.
                for (bool isRed : {true, false}) {
                    if (isRed ? !red : !blue) continue;
                    engine::Object& tile = hall.CreateChild(isRed ? "RedTile" : "BlueTile");
                    tile.transform.SetPosition(at);
                    AddFloorLook(tile, isRed ? "Didi.Red" : "Didi.Blue", -6);
                    (isRed ? didi.redFloorsAndColliders : didi.blueFloorsAndColliders).emplace_back(&tile);
                }
                if (cell == 't') {
                    engine::Object& plate = hall.CreateChild("DidiToggle");
                    plate.transform.SetPosition(at);
                    AddFloorLook(plate, "Didi.Toggle", -5);
                    engine::BoxCollider2D& area = plate.AddComponent<engine::BoxCollider2D>();
                    // Areas 0.6 wide on cells 1 apart leave 0.4 between a toggle and the hole
                    // beside it.
                    area.size = {0.6f, 0.6f};
                    area.isTrigger = true;
                    plate.AddComponent<TriggerEvent>().eventToTrigger.AddListener([didiRef] {
                        if (didiRef) didiRef->ToggleFloors();
                    });
                }
                // With both colours there is a tile whichever is active, so no hole is needed.
                // Empty cells do get one.
                if (red && blue) continue;
                // Stepping where the colour under foot is gone is a fall.
                engine::Object& hole = hall.CreateChild("DidiHole");
                hole.transform.SetPosition(at);
                engine::BoxCollider2D& area = hole.AddComponent<engine::BoxCollider2D>();
                area.size = {0.6f, 0.6f};
                area.isTrigger = true;
                hole.AddComponent<TriggerEvent>().eventToTrigger.AddListener([didiRef, red, blue] {
                    if (!didiRef) return;
                    // Asked when the trigger fires, because the active colour changes during play;
                    // red and blue are fixed for the cell and copied in.
                    const bool redNow = didiRef->Floors().RedActive();
                    // An empty cell always means a fall. On a red cell with blue active, red is
                    // true and redNow false, so Zad falls; with red active he stays up.
                    if ((!red && !blue) || (red && !redNow) || (blue && redNow)) didiRef->ZadFalls();
                });
            }
        // The gates: each chamber's right end leads on, its left end back.
        engine::Object& gateOn = hall.CreateChild("DidiGateOn");
        gateOn.transform.SetPosition(InChamber(chamber, 8.3f, -0.5f));
        if (chamber < DidiFloors::Chambers - 1) {
            AddFloorLook(gateOn, "Didi.Gate", -5);
            engine::BoxCollider2D& area = gateOn.AddComponent<engine::BoxCollider2D>();
            area.size = {0.8f, 1.2f};
            area.isTrigger = true;
            gateOn.AddComponent<TriggerEvent>().eventToTrigger.AddListener([didiRef, chamber] {
                if (!didiRef) return;
                // The last chamber gets no listener here, so the else branch stands for chamber 1.
                if (chamber == 0)
                    didiRef->ChangeToRoom2();
                else
                    didiRef->ChangeToRoom3();
            });
        }
        if (chamber > 0) {
            engine::Object& gateBack = hall.CreateChild("DidiGateBack");
            gateBack.transform.SetPosition(InChamber(chamber, -8.3f, -0.5f));
            AddFloorLook(gateBack, "Didi.Gate", -5);
            engine::BoxCollider2D& area = gateBack.AddComponent<engine::BoxCollider2D>();
            area.size = {0.8f, 1.2f};
            area.isTrigger = true;
            gateBack.AddComponent<TriggerEvent>().eventToTrigger.AddListener([didiRef, chamber] {
                if (!didiRef) return;
                // Chamber 1 leads back to the first room and chamber 2 to the second; chamber 0
                // has no gate back.
                if (chamber == 1)
                    didiRef->GoBackRoom1();
                else
                    didiRef->GoBackRoom2();
            });
        }
        hall.SetActive(chamber == 0);
    }
    // Reaching the last chamber's far floor solves the room.
    const RoomReward paid = reward;
    // Made in the scene and not under a hall, so switching halls leaves it alone. It stands at x
    // 40 + 6 = 46 and reaches from y -4.5 to 2.5. The reward is captured by value, since the local
    // is gone when Zad arrives.
    AddTrigger(scene, "DidiFinish", InChamber(2, 6.0f, -1.0f), {1.0f, 7.0f}, [paid] { PayRoom(paid); });
    // Covers the tiles of all the chambers. The holes go by Floors() and not by these objects, so
    // the tiles hidden here must match the colour the controller begins with.
    for (const engine::Ref<engine::Object>& red : didi.redFloorsAndColliders)
        if (engine::Object* tile = red.Get()) tile->SetActive(false); // blue at first
    room.SetActive(true);
}

} // namespace content::movementrooms
