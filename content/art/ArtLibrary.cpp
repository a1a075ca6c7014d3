/*
 * Draws the art on the first lookup, keeps the finished sprites in a map by name and hands out
 * shared pointers to them. Find, Names and Fingerprint go through EnsureBuilt, which lets the
 * generators fill five sheets and then moves the sprites built from them into the map. Tile works
 * apart from that: it draws one tile when asked and caches it in a second map, without building
 * the sheets. Art and ArtFrames are the way in through the shared library, and report names it
 * lacks.
 */
#include "content/art/ArtLibrary.h"
#include "content/art/BatRacoonArt.h"
#include "content/art/BlockerArt.h"
#include "content/art/BoardHall2Art.h"
#include "content/art/BoardHallArt.h"
#include "content/art/BooksArt.h"
#include "content/art/BubbleArt.h"
#include "content/art/BuildingArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/ChapterBadgeArt.h"
#include "content/art/ChestArt.h"
#include "content/art/CloneRoomsArt.h"
#include "content/art/CompanionArt.h"
#include "content/art/CowChickenArt.h"
#include "content/art/CraftingArt.h"
#include "content/art/DecorationArt.h"
#include "content/art/ElevatorArt.h"
#include "content/art/FinalStageArt.h"
#include "content/art/FishingArt.h"
#include "content/art/GardenArt.h"
#include "content/art/GuideArt.h"
#include "content/art/InterfaceArt.h"
#include "content/art/ItemArt.h"
#include "content/art/JournalArt.h"
#include "content/art/MovementRoomsArt.h"
#include "content/art/NatureArt.h"
#include "content/art/PhotoWardrobeArt.h"
#include "content/art/PotionArt.h"
#include "content/art/PropArt.h"
#include "content/art/PushRoomsArt.h"
#include "content/art/SelfieArt.h"
#include "content/art/StoryBoardsArt.h"
#include "content/art/TalkArt.h"
#include "content/art/TangramArt.h"
#include "content/art/TitleArt.h"
#include "content/art/TowerArt.h"
#include "content/art/TowerBlocksArt.h"
#include "content/art/TowerHubArt.h"
#include "content/art/VillageDayArt.h"
#include "content/art/VillageScenesArt.h"
#include "content/art/WalkInRoomsArt.h"
#include "content/art/WindowArt.h"
#include "content/art/ZoneArt.h"
#include "content/art/kit/SpriteSheet.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace content::art {

ArtLibrary& ArtLibrary::Shared() {
    static ArtLibrary library;
    return library;
}

void ArtLibrary::EnsureBuilt() {
    if (built) return;
    // Raised before the drawing starts, so a call that came back here during the build would
    // return at once instead of starting a second one.
    built = true;
    SpriteSheet characters("Characters");
    AddHeroFrames(characters);
    for (const CharacterLook& look : VillagerLooks())
        AddVillagerFrames(characters, look);
    for (const CharacterLook& look : CastLooks())
        AddVillagerFrames(characters, look);
    SpriteSheet world("World");
    AddNatureArt(world);
    AddPropArt(world);
    AddBuildingArt(world);
    AddItemArt(world);
    AddBubbleArt(world);
    AddTowerArt(world);
    AddWindowArt(world);
    AddTowerBlocksArt(world);
    AddMovementRoomsArt(world);
    AddCloneRoomsArt(world);
    AddTangramArt(world);
    AddBoardHall2Art(world);
    AddStoryBoardsArt(world);
    AddBoardHallArt(world);
    AddTowerHubArt(world);
    AddPushRoomsArt(world);
    AddWalkInRoomsArt(world);
    AddBatRacoonArt(world);
    AddElevatorArt(world);
    AddBlockerArt(world);
    AddSelfieArt(world);
    AddVillageDayArt(world);
    AddCraftingArt(world);
    AddChestArt(world);
    AddTalkArt(world);
    AddFinalStageArt(world);
    AddPotionArt(world);
    AddCowChickenArt(world);
    AddPhotoWardrobeArt(world);
    AddFishingArt(world);
    AddGardenArt(world);
    AddDecorationArt(world);
    SpriteSheet zones("Zones");
    AddZoneArt(zones);
    SpriteSheet title("Title", TitleWidth + 2);
    AddTitleArt(title);
    SpriteSheet interfaceSheet("Interface");
    AddInterfaceArt(interfaceSheet);
    AddJournalArt(interfaceSheet);
    AddChapterBadgeArt(interfaceSheet);
    // These four spread their sprites over three sheets, so they have to run while all three are
    // still being filled, before the loop below builds them.
    AddCompanionArt(characters, world, interfaceSheet);
    AddBooksArt(characters, world, interfaceSheet);
    AddVillageScenesArt(characters, world, interfaceSheet);
    AddGuideArt(characters, world, interfaceSheet);
    // On a name clash the earlier sheet in this list wins, because emplace leaves an existing
    // entry alone and the later sprite is dropped without a word.
    for (const SpriteSheet* sheet : {&characters, &world, &zones, &title, &interfaceSheet})
        for (std::shared_ptr<engine::Sprite>& sprite : sheet->Build()) {
            const std::string name = sprite->name;
            // Looked up by name for the sprites of all five sheets, not just the interface one.
            sprite->border = InterfaceBorder(name);
            sprites.emplace(name, std::move(sprite));
        }
}

std::shared_ptr<engine::Sprite> ArtLibrary::Find(std::string_view name) {
    EnsureBuilt();
    // The map's std::less<> lets a string_view be searched for directly, with no temporary string.
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : it->second;
}

std::shared_ptr<engine::Sprite> ArtLibrary::Tile(const TileKey& key) {
    // The name is the cache key, so two keys that give the same name share one sprite. Whatever
    // changes the drawing of a tile must therefore change its name too.
    const std::string name = TileName(key);
    if (auto it = tiles.find(name); it != tiles.end()) return it->second;
    SpriteSheet single(name, TileSize + 2);
    single.Add(name, DrawTile(key), {TileSize / 2.0f, TileSize / 2.0f});
    std::shared_ptr<engine::Sprite> sprite = single.Build().front();
    tiles.emplace(name, sprite);
    return sprite;
}

std::vector<std::string> ArtLibrary::Names() {
    EnsureBuilt();
    std::vector<std::string> out;
    out.reserve(sprites.size());
    for (const auto& [name, sprite] : sprites)
        out.push_back(name);
    return out;
}

// Both maps are walked in name order, so the order in which tiles were drawn does not matter, but
// which ones were drawn does: compare two values only after the same tiles were asked for.
std::uint64_t ArtLibrary::Fingerprint() {
    EnsureBuilt();
    std::uint64_t h = 1469598103934665603ull;
    auto eat = [&h](std::uint8_t b) {
        h ^= b;
        h *= 1099511628211ull;
    };
    for (const auto* table : {&sprites, &tiles})
        for (const auto& [name, sprite] : *table) {
            for (char c : name)
                eat(static_cast<std::uint8_t>(c));
            // Only the pixels inside the sprite's rectangle count, not where it lies, so moving it
            // elsewhere on its sheet leaves the hash as it was.
            const engine::Texture2D& texture = *sprite->texture;
            const int x0 = static_cast<int>(sprite->rect.x), y0 = static_cast<int>(sprite->rect.y);
            const int w = static_cast<int>(sprite->rect.width), hgt = static_cast<int>(sprite->rect.height);
            const std::vector<std::uint8_t>& pixels = texture.Pixels();
            for (int y = y0; y < y0 + hgt; ++y)
                for (int x = x0; x < x0 + w; ++x) {
                    // Rows lie one after another at four bytes a pixel: with a texture 256 wide, x
                    // 3 and y 2 give (512 + 3) * 4 = 2060.
                    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(texture.Width()) +
                                      static_cast<size_t>(x)) *
                                     4u;
                    for (int k = 0; k < 4; ++k)
                        eat(pixels[i + static_cast<size_t>(k)]);
                }
            eat(static_cast<std::uint8_t>(sprite->pivot.x * 255.0f));
            eat(static_cast<std::uint8_t>(sprite->pivot.y * 255.0f));
        }
    return h;
}

std::shared_ptr<engine::Sprite> Art(std::string_view name) {
    std::shared_ptr<engine::Sprite> sprite = ArtLibrary::Shared().Find(name);
    if (!sprite) engine::Log::Error("The art has no sprite named \"" + std::string(name) + "\".");
    return sprite;
}

// A missing frame still takes its place as a null entry, so indices match frame numbers.
// "Memory.Face" with a count of 6 asks for "Memory.Face.0" to "Memory.Face.5"; a count of zero
// gives an empty list.
std::vector<std::shared_ptr<engine::Sprite>> ArtFrames(std::string_view prefix, int count) {
    std::vector<std::shared_ptr<engine::Sprite>> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back(Art(std::string(prefix) + "." + std::to_string(i)));
    return frames;
}

} // namespace content::art
