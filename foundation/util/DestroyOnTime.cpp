/*
 * Timer is read once, at start, when the delayed destruction is handed to the runtime.
 */
#include "foundation/util/DestroyOnTime.h"
#include "engine/core/Runtime.h"

void DestroyOnTime::OnStart() {
    GetRuntime().Destroy(GetObject(), Timer);
}
