/*
 * Makes the cloud cover of one map zone and the hero's pin, and links both to the map's
 * controllers. Cloud puffs are placed in pixels from the cover's centre, while the pin's spots
 * come in as fractions of the picture and are stored as pixel offsets from its middle.
 */
#include "content/scenes/boot/MapPieces.h"
#include "content/art/ArtLibrary.h"
#include "content/art/InterfaceArt.h"
#include "content/art/JournalArt.h"
#include "content/kit/ScenesUi.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/map/CloudDissolve.h"
#include "screens/map/CloudsZoneController.h"
#include "screens/map/MapWindowController.h"

namespace content {

namespace {

constexpr engine::Vector2 CoverSize{300.0f, 180.0f};
// The puffs of one cover, from its centre, and their sizes.
constexpr struct {
    engine::Vector2 at;
    engine::Vector2 size;
} Puffs[] = {
    {{-70.0f, 20.0f}, {200.0f, 120.0f}},
    {{60.0f, 30.0f}, {220.0f, 132.0f}},
    {{0.0f, -30.0f}, {240.0f, 144.0f}},
};
// Above the zone's button, its point at the spot.
constexpr engine::Vector2 MarkerSize{48.0f, 66.0f};
constexpr float MarkerLift = 28.0f;

} // namespace

// Gives back two things: the cover's object as the result and its controller through `cover`,
// whose earlier value is overwritten. Each puff has its own CloudDissolve, listed in the
// controller.
engine::Object& AddZoneClouds(engine::Object& picture, const std::string& zone, engine::Vector2 at,
                              CloudsZoneController*& cover) {
    engine::Object& clouds = AddRect(picture, zone + "Clouds", at, at, CoverSize);
    CloudsZoneController& controller = clouds.AddComponent<CloudsZoneController>();
    int index = 0;
    for (const auto& puff : Puffs) {
        engine::Object& piece = AddRect(clouds, zone + "Cloud" + std::to_string(index++), {0.5f, 0.5f},
                                        {0.5f, 0.5f}, puff.size, puff.at);
        engine::ui::Image& image = piece.AddComponent<engine::ui::Image>();
        image.sprite = art::Art(art::ZoneCloudSprite);
        image.raycastTarget = false;
        controller.cloudsZone.emplace_back(&piece.AddComponent<CloudDissolve>());
    }
    cover = &controller;
    return clouds;
}

void AddHeroMarker(engine::Object& picture, MapWindowController& map, engine::Vector2 pictureSize,
                   const engine::Vector2 (&places)[8]) {
    engine::Object& marker = AddRect(picture, "ZadMarker", {0.5f, 0.5f}, {0.5f, 0.5f}, MarkerSize);
    engine::ui::RectTransform& rect = *marker.GetComponent<engine::ui::RectTransform>();
    // The pivot at the bottom middle makes a stored position the place of the pin's tip.
    rect.pivot = {0.5f, 0.0f};
    engine::ui::Image& pin = marker.AddComponent<engine::ui::Image>();
    pin.sprite = art::Art(art::HeroMapMarkerSprite);
    pin.raycastTarget = false;
    map.zadPos = engine::Ref<engine::ui::RectTransform>(&rect);
    // This order must match that of `places`, village first and jungle last.
    engine::Vector2* spots[] = {&map.zadPosWhenVillage, &map.zadPosWhenTower,  &map.zadPosWhenForest,
                                &map.zadPosWhenBeach,   &map.zadPosWhenDesert, &map.zadPosWhenMountains,
                                &map.zadPosWhenSwamp,   &map.zadPosWhenJungle};
    // On a picture of 1000 by 600, a place of {0.75, 0.25} becomes {250, -150 + 28}, that is {250,
    // -122}.
    for (int i = 0; i < 8; ++i)
        *spots[i] = {(places[i].x - 0.5f) * pictureSize.x, (places[i].y - 0.5f) * pictureSize.y + MarkerLift};
    marker.SetActive(false);
}

} // namespace content
