#include "content/ContentPack.h"
#include "engine/core/Runtime.h"

namespace content {

void RegisterContent(engine::Runtime& /*runtime*/) {}

} // namespace content
