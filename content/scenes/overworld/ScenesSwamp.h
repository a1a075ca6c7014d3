#pragma once

namespace engine {
class Runtime;
}

namespace content {

// The swamp: bog pools and mud, its fog and rain waiting for their songs, wisps by night and the
// raft; the balloon lands here, and the road runs on north to the tower.
void RegisterSwampScene(engine::Runtime& runtime);

} // namespace content
