#pragma once
#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

namespace content::art {

class SpriteSheet;

// The chapter cards' pictures: a gold medal for each of the five chapters and the epilogue, each
// with the chapter's own sign in its middle.
void AddChapterBadgeArt(SpriteSheet& sheet);
// The six pictures in the order of the chapters, the epilogue last.
std::vector<std::shared_ptr<engine::Sprite>> ChapterBadges();

} // namespace content::art
