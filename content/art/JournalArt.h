#pragma once

namespace content::art {

class SpriteSheet;

// The journal's and the map's own pieces: the tab icons, an empty heart, the question card of a
// friend not met or a song not learnt, the aquarium ribbon, a note mark and the hero's map pin.
inline constexpr const char* EmptyHeartSprite = "Journal.HeartEmpty";
inline constexpr const char* QuestionSprite = "Journal.Question";
inline constexpr const char* TreasureIconSprite = "Journal.Treasure";
inline constexpr const char* FishIconSprite = "Journal.Fish";
inline constexpr const char* PlantIconSprite = "Journal.Plant";
inline constexpr const char* MusicIconSprite = "Journal.Music";
inline constexpr const char* SelfieIconSprite = "Journal.Selfie";
inline constexpr const char* RegisteredSprite = "Journal.Registered";
inline constexpr const char* NoteMarkSprite = "Journal.NoteMark";
inline constexpr const char* HeroMapMarkerSprite = "Map.HeroMarker";
void AddJournalArt(SpriteSheet& sheet);

} // namespace content::art
