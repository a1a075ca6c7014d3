#pragma once

namespace engine {
class Runtime;
}

namespace content {

// The jungle: glades under the crowns, the crawlway through the thicket, the thirsty plant, the temple
// door and its lever; the balloon lands here, the caves come out at its south and the road runs on
// north to the swamp.
void RegisterJungleScene(engine::Runtime& runtime);

} // namespace content
