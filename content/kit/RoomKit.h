#pragma once

#include "content/kit/ScenesTower.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Object;
class Scene;
class SpriteRenderer;
} // namespace engine

class ButtonSwitch;
class Chalice;
class CatEyesController;
class PuzzleCombinationPlate;
class LaserEmitterUnicornPuzzle;
class PointerBSPuzzleOnlyClick;
class PointerInteractuable;
class PuzzleRewardController;
class LaserController;
class SavePuzzleController;
class TuracoMovement;

namespace content::art {
struct GroundMap;
}

// The blocks the tower's rooms repeat: the room's record, the reward that marks it, the pieces
// painted on the floor and the groups shown by turns.
namespace content {

// The room's save record on its object: its floor's index and its quest's name.
SavePuzzleController& AddRoomRecord(engine::Object& room, int roomIndex, const char* questName);
// Taking the reward marks the room's record. The coin starts hidden, and the reward too unless
// `itemShown`: the room shows one of them.
void RecordOnTake(const RewardCage& reward, SavePuzzleController& save, bool itemShown = false);
// The plinth with the caged reward whose taking marks the room's record (see RecordOnTake).
RewardCage AddRecordedReward(engine::Scene& scene, SavePuzzleController& save, engine::Vector3 plinthAt,
                             int itemId, bool itemShown = false);

// A stone hall walled all round: `width` by `height` floor cells inside, under the wall's two top rows.
// Another floor cell makes a house's room of it (wooden boards: '_').
art::GroundMap WalledHall(engine::Vector2 origin, int width, int height, std::uint32_t seed,
                          char floor = 'o');
// The 19 by 12 hall split by a wall across its middle, with a doorway of two cells in the wall.
art::GroundMap SplitHall(engine::Vector2 origin, std::uint32_t seed);

// The room's reward payer on its object: it holds the hero by `heroKey` while it pays, and its
// camera looks at the plinth at `plinthAt`.
PuzzleRewardController& AddRewardPayer(engine::Object& room, SavePuzzleController& save, const char* heroKey,
                                       engine::Vector3 plinthAt);
// The caged reward the payer brings down at `plinthAt`; its taking marks the room's record.
void AddPaidReward(engine::Scene& scene, PuzzleRewardController& reward, SavePuzzleController& save,
                   engine::Vector3 plinthAt);

// The same with the cage's reward of `itemId`, wired to the payer here.
RewardCage AddPaidReward(engine::Scene& scene, PuzzleRewardController& reward, SavePuzzleController& save,
                         engine::Vector3 plinthAt, int itemId);
// A board's pedestal: its solid foot and its glow, hidden until the board is solved.
engine::SpriteRenderer& AddPedestalGlow(engine::Object& pedestal);

// Painted on the floor: drawn with the ground, over its stones, never in front of anyone.
engine::SpriteRenderer& AddFloorPiece(engine::Object& parent, const std::string& name, const char* look,
                                      engine::Vector3 at, int order);
// A group of the room's pieces, shown or hidden together.
engine::Object& AddGroup(engine::Scene& scene, const std::string& name, bool shown);

// The look and the reach of a crystal's beam.
struct BeamLook {
    float width;
    engine::Color start;
    engine::Color end;
    int order;
    int reflections;
    float length;
    int layer; // what stops the beam lies on this layer
};
// The beam's line and its laser, on the beam's own object.
LaserController& AddLaserBeam(engine::Object& beam, const BeamLook& look);
// The hall's outer walls made solid for beams on `layer`: a beam ends where it meets a wall
// instead of running on through the stone.
void AddBeamStops(engine::Scene& scene, const art::GroundMap& hall, int layer);
// A beam emitter standing at `at`, solid at its foot; gives the beam's own object, its line's start
// at the emitter's top, for the caller's AddLaserBeam.
engine::Object& AddEmitterStand(engine::Scene& scene, const std::string& name, engine::Vector3 at);
// A mirror on `layer` that turns the beams reaching it, turned by `angle` degrees.
engine::Object& AddBeamMirror(engine::Scene& scene, const std::string& name, engine::Vector3 at, float angle,
                              int layer);
// A cat's eye on `eyeObject`: solid for the beam that ends on it, with the pupil that opens then.
CatEyesController& AddCatEye(engine::Object& eyeObject);

// A fire bowl, left switched off for the caller to finish: glow and flame grow as it lights, and
// `use` runs when the hero uses it (none: the bowl cannot be used).
Chalice& AddFireBowl(engine::Scene& scene, const std::string& name, engine::Vector3 at, bool big,
                     std::function<void(Chalice&)> use);

// A floor plate's switch on `plate`, shown by `look`: down while someone stands on it.
ButtonSwitch& AddPlateSwitch(engine::Object& plate, engine::SpriteRenderer& look);
// A plate of `runes` runes stacked in a column on `plateObject`, the first one showing.
PuzzleCombinationPlate& AddRunePlate(engine::Object& plateObject, int runes);

// The boards' pieces the pointer clicks carry this tag.
inline constexpr const char* BoardClickTag = "Token";
// Something on a board the pointer clicks, or a finger taps.
PointerInteractuable& AddBoardClickable(engine::Object& object, engine::Vector2 size);
// The board's pointer, which clicks what carries BoardClickTag.
PointerBSPuzzleOnlyClick& AddBoardPointer(engine::Object& board, engine::Vector3 at, int order);
// The turaco on a board, hidden until its board starts: the tokens know it by the tag "Player".
TuracoMovement& AddBoardBird(engine::Scene& scene, const std::string& name, engine::Vector3 at);
// The board's frame: four rims tagged "Finish" that stop what runs on it.
void AddBoardRims(engine::Object& board);
// A laser emitter on a board, turned by `degrees`: the start one shines, the others turn when clicked.
// Its beam hits what lies on `layer`.
LaserEmitterUnicornPuzzle& AddBoardEmitter(engine::Object& parent, const std::string& name,
                                           engine::Vector3 at, float degrees, bool start,
                                           engine::Color colour, int layer);

} // namespace content
