#pragma once

namespace engine {
class Object;
class ResourceStore;
} // namespace engine
class Movement;
class PlayerController;
class ZadClothing;

namespace content {

// The outfit pictures in their folders ("ZadClothing/Hats/<n>" and so on) and the two outfit assets,
// Zad's and the companion's, where outfit n carries picture n of every folder.
void RegisterOutfits(engine::ResourceStore& store);
// Zad's outfit pieces over his picture, worn from his clothing record.
void DressHero(engine::Object& heroObject, PlayerController& hero);
// A copy of Zad in a cutscene wears his outfit too: `visual` holds its picture, `mover` (may be
// none) tells which way it faces.
ZadClothing& DressCutsceneZad(engine::Object& figure, engine::Object& visual, Movement* mover);
// A companion puppet wears the companion's clothing record.
void DressCompanionPuppet(engine::Object& puppet);

inline constexpr const char* ZadOutfitsPath = "Clothing/ZadOutfits";
inline constexpr const char* CompanionOutfitsPath = "Clothing/CompanionOutfits";

} // namespace content
