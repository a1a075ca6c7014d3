#pragma once
#include "content/art/CharacterArt.h"
#include "engine/core/Vector3.h"
#include <string>
#include <string_view>

namespace content::art {

class SpriteSheet;

// The interface's pieces: wooden frames around parchment for windows and cards, buttons, the
// dialogue box's name plate and next arrow, the hearts and clock of the HUD, and a portrait of
// every character for the dialogue box. Frames and buttons stretch by nine-slicing.
inline constexpr const char* PanelSprite = "UI.Panel";
inline constexpr const char* CardSprite = "UI.Card";
inline constexpr const char* ButtonSprite = "UI.Button";
inline constexpr const char* PlateSprite = "UI.Plate";
inline constexpr const char* BannerSprite = "UI.Banner";
inline constexpr const char* NextArrowSprite = "UI.NextArrow";
inline constexpr const char* HeartSprite = "UI.Heart";
inline constexpr const char* ClockDialSprite = "UI.ClockDial";
inline constexpr const char* ClockHandSprite = "UI.ClockHand";
inline constexpr const char* SignIconSprite = "UI.SignIcon";
inline constexpr const char* ZoneCloudSprite = "UI.ZoneCloud";
inline constexpr const char* MapSprite = "UI.Map";

void AddInterfaceArt(SpriteSheet& sheet);

// The nine-slice border of an interface sprite in its pixels (left, bottom, right, top); zero for
// the pieces drawn whole.
engine::Vector4 InterfaceBorder(std::string_view spriteName);

// "Portrait.<who>": the head and shoulders of a character, looking at the player, in a frame.
std::string PortraitName(const std::string& who);
void AddPortrait(SpriteSheet& sheet, const CharacterLook& look);
PixelCanvas DrawPortrait(const CharacterLook& look);

} // namespace content::art
