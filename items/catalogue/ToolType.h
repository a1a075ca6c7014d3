#pragma once
#include "foundation/core/Enums.h"

// The tool side of an item definition; wear is tracked in the save, not here.
struct ToolType {
    bool isItTool = false;
    Enums::TypeOfTool toolType = Enums::TypeOfTool::Axe;
    int maxHealth = 0;
    int currentHealth = 0;
    int level = 0;
};
