#include "content/ContentPack.h"
#include "content/LocalizationContent.h"
#include "content/ScenesBoot.h"
#include "content/SoundTable.h"
#include "engine/core/Runtime.h"

namespace content {

void RegisterContent(engine::Runtime& runtime) {
    RegisterSoundTable(runtime);
    RegisterLocalization(runtime);
    RegisterBootScenes(runtime);
}

} // namespace content
