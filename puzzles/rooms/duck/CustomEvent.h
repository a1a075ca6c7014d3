#pragma once
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "puzzles/rooms/duck/DuckMaze.h"

// An exit's scene event: where Zad enters the next room, and which exit he took.
using CustomEvent = engine::Event<engine::Vector2, SidesDuckPuzzle>;
