#pragma once
#include "content/art/TileArt.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
}

namespace content::art {

// Every sprite the art generators make, by name. The sheets are drawn on the first ask and kept for
// the whole run: the art is the same every time, so every runtime shares it. Tiles are drawn as
// scenes ask for them.
class ArtLibrary {
public:
    // The run's library.
    static ArtLibrary& Shared();

    // None when the generators make nothing of that name.
    std::shared_ptr<engine::Sprite> Find(std::string_view name);
    std::shared_ptr<engine::Sprite> Tile(const TileKey& key);
    // The names of every sheet sprite, sorted (tiles, made on demand, are not listed).
    std::vector<std::string> Names();
    // A hash over the pixels of every sheet sprite and of the tiles drawn so far, by name.
    std::uint64_t Fingerprint();

private:
    void EnsureBuilt();

    bool built = false;
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> sprites;
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> tiles;
};

// The shared library's sprite of that name; an unknown name is logged (it is a fault in the content)
// and gives none.
std::shared_ptr<engine::Sprite> Art(std::string_view name);
// Frames "<prefix>.0" to "<prefix>.<count - 1>".
std::vector<std::shared_ptr<engine::Sprite>> ArtFrames(std::string_view prefix, int count);

} // namespace content::art
