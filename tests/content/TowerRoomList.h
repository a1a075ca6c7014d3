#pragma once
#include "content/kit/ScenesTower.h"
#include "content/kit/TowerWays.h"
#include "content/scenes/boards/ScenesBoardHall.h"
#include "content/scenes/boards/ScenesBoardHall2.h"
#include "content/scenes/boards/ScenesCowChickenHall.h"
#include "content/scenes/boards/ScenesStoryBoards.h"
#include "content/scenes/boards/ScenesTangram.h"
#include "content/scenes/rooms/ScenesBatRacoon.h"
#include "content/scenes/rooms/ScenesCloneRooms.h"
#include "content/scenes/rooms/ScenesFinalStage.h"
#include "content/scenes/rooms/ScenesMirrorRooms.h"
#include "content/scenes/rooms/ScenesMovementRooms.h"
#include "content/scenes/rooms/ScenesPotionRoom.h"
#include "content/scenes/rooms/ScenesPushRooms.h"
#include "content/scenes/rooms/ScenesWalkInRooms.h"
#include "content/scenes/tower/ScenesBlockerRoom.h"
#include "content/scenes/tower/ScenesStoryRooms.h"
#include "content/scenes/tower/ScenesTowerBlocks.h"
#include "content/scenes/tower/ScenesTowerHub.h"

// Every room of the tower, reached from a floor's portal, an annex's doorway or the developer jump.
inline const char* const TowerRooms[] = {
    content::LeverPuzzleScene,    content::BlockerRoomScene,     content::BlocksHallScene,
    content::DarkPuzzleScene,     content::PigPuzzleScene,       content::CrowPuzzleScene,
    content::CatLaserPuzzleScene, content::BatPuzzleScene,       content::RacoonPuzzleScene,
    content::TangramPuzzleScene,  content::BoatPuzzleScene,      content::IcePuzzleScene,
    content::HelenaPuzzleScene,   content::ToucanPuzzleScene,    content::DidiPuzzleScene,
    content::HorsePuzzleScene,    content::DuckPuzzleScene,      content::BallPuzzleScene,
    content::RabbitPuzzleScene,   content::DicePuzzleScene,      content::BearPuzzleScene,
    content::BeaverPuzzleScene,   content::SuePuzzleScene,       content::ChangeDirectionPuzzleScene,
    content::MousePuzzleScene,    content::SirkaPuzzleScene,     content::RaglanPuzzleScene,
    content::BookPuzzleScene,     content::GlassPuzzleScene,     content::NumberLockPuzzleScene,
    content::StoryPictureScene,   content::BoardHallScene,       content::BoardHall2Scene,
    content::DogPuzzleScene,      content::PotionPuzzleScene,    content::CowChickenHallScene,
    content::LucyPuzzleScene,     content::MerlinPuzzleScene,    content::FinalStageScene,
    content::GoldenGlassScene,    content::SlidePuzzleRoomScene,
};
