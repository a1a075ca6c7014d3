#pragma once

namespace engine {
class Scene;
}

// The story's last steps outside the tower: the forest's epilogue after the final battle's credits,
// and the golden star the wolf Ezra makes of the star fragments in the village.
namespace content {

void AddForestEpilogue(engine::Scene& forest);
void AddGoldenStar(engine::Scene& village);

} // namespace content
