#pragma once
#include "foundation/core/Enums.h"

// The instrument side of an item definition: using one opens the song composer for it.
struct InstrumnetType {
    bool isItInstrument = false;
    Enums::TypeOfInstrument intrumentType = Enums::TypeOfInstrument::Ukelele;
};
