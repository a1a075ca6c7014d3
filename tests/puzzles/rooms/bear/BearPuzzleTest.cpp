#include "puzzles/rooms/bear/BearRunes.h"
#include <gtest/gtest.h>
