#pragma once

// The tower's rooms by name: each room's scene, its floor's save index, the item its cage holds
// and the gates that join it to its neighbours.
namespace content {

// The lever room, the tower's first floor.
inline constexpr const char* LeverPuzzleScene = "001_Tower_LeverPuzzle";
inline constexpr const char* LeverPuzzleRoomDataPath = "Rooms/001_Tower_LeverPuzzle";
inline constexpr int LeverPuzzleRoomIndex = 14; // the first floor's save index
inline constexpr int LeverPuzzleRewardItemId = 434;

// The bat echo room and the racoon room.
inline constexpr const char* BatPuzzleScene = "016_Tower_BatPuzzle";
inline constexpr int BatPuzzleRoomIndex = 16;
inline constexpr int BatPuzzleRewardItemId = 434;

inline constexpr const char* RacoonPuzzleScene = "018_Tower_RacoonPuzzle";
inline constexpr int RacoonPuzzleRoomIndex = 18;

// The clone rooms: the dark room, the pig's, the crow's and the cat's laser room.
inline constexpr const char* DarkPuzzleScene = "010_Tower_DarkPuzzle";
inline constexpr int DarkPuzzleRoomIndex = 26;
inline constexpr int DarkPuzzleRewardItemId = 433;

inline constexpr const char* PigPuzzleScene = "011_Tower_PigPuzzle";
inline constexpr int PigPuzzleRoomIndex = 27;
inline constexpr int PigPuzzleRewardItemId = 434;

inline constexpr const char* CrowPuzzleScene = "012_Tower_CrowPuzzle";
inline constexpr int CrowPuzzleRoomIndex = 28;
inline constexpr int CrowPuzzleRewardItemId = 433;

inline constexpr const char* CatLaserPuzzleScene = "013_Tower_CatLaserPuzzle";
inline constexpr int CatLaserPuzzleRoomIndex = 29;
inline constexpr int CatLaserPuzzleRewardItemId = 434;

// The final stage.
inline constexpr const char* FinalStageScene = "054_Tower_FinalStage";
inline constexpr int FinalStageRoomIndex = 45;      // the last floor's save index
inline constexpr int FinalStageCloneRoomIndex = 74; // the clone hall's own record: its door opened
inline constexpr int FinalStageRewardItemId = 433;

// The mirror rooms: Lucy's and Merlin's.
inline constexpr const char* LucyPuzzleScene = "052_Tower_LucyPuzzle";
inline constexpr int LucyPuzzleRoomIndex = 72;
inline constexpr int LucyPuzzleRewardItemId = 433;
inline constexpr const char* CrowToLucyGate = "Crow_LucyPuzzle";
inline constexpr const char* LucyToCrowGate = "LucyPuzzle_Crow";

inline constexpr const char* MerlinPuzzleScene = "053_Tower_MerlinPuzzle";
inline constexpr int MerlinPuzzleRoomIndex = 73;
inline constexpr int MerlinPuzzleRewardItemId = 434;
inline constexpr const char* CatLaserToMerlinGate = "CatLaser_MerlinPuzzle";
inline constexpr const char* MerlinToCatLaserGate = "MerlinPuzzle_CatLaser";

// The rooms crossed by moving in odd ways.
inline constexpr const char* BoatPuzzleScene = "020_Tower_BoatPuzzle";
inline constexpr int BoatPuzzleRoomIndex = 20;
inline constexpr int BoatPuzzleRewardItemId = 433;

inline constexpr const char* IcePuzzleScene = "021_Tower_IcePuzzle";
inline constexpr int IcePuzzleRoomIndex = 21;
inline constexpr int IcePuzzleRewardItemId = 434;

inline constexpr const char* HelenaPuzzleScene = "022_Tower_HelenaPuzzle";
inline constexpr int HelenaPuzzleRoomIndex = 22;
inline constexpr int HelenaPuzzleRewardItemId = 433;

inline constexpr const char* HorsePuzzleScene = "025_Tower_HorsePuzzle";
inline constexpr int HorsePuzzleRoomIndex = 25;
inline constexpr int HorsePuzzleRewardItemId = 434;

inline constexpr const char* ToucanPuzzleScene = "023_Tower_ToucanPuzzle";
inline constexpr int ToucanPuzzleRoomIndex = 23;

inline constexpr const char* DidiPuzzleScene = "024_Tower_DidiPuzzle";
inline constexpr int DidiPuzzleRoomIndex = 24;
inline constexpr int DidiPuzzleRewardItemId = 433;

inline constexpr const char* DuckPuzzleScene = "026_Tower_DuckPuzzle";
inline constexpr int DuckPuzzleRoomIndex = 31;
inline constexpr int DuckPuzzleRewardItemId = 434;

// The alchemist's potion room.
inline constexpr const char* PotionPuzzleScene = "050_Tower_PotionPuzzle";
inline constexpr int PotionPuzzleRoomIndex = 70;
inline constexpr int PotionPuzzleRewardItemId = 433;
inline constexpr const char* BoardHallToPotionGate = "BoardHall_PotionRoom";
inline constexpr const char* PotionToBoardHallGate = "PotionRoom_BoardHall";
inline constexpr const char* PotionWayOutGate = "PotionRoomWayOut_BoardHall";

// The push rooms.
inline constexpr const char* BallPuzzleScene = "030_Tower_BallPuzzle";
inline constexpr int BallPuzzleRoomIndex = 33;
inline constexpr int BallPuzzleRewardItemId = 434;

inline constexpr const char* RabbitPuzzleScene = "031_Tower_RabbitPuzzle";
inline constexpr int RabbitPuzzleRoomIndex = 34;
inline constexpr int RabbitPuzzleRewardItemId = 433;

inline constexpr const char* DicePuzzleScene = "032_Tower_DicePuzzle";
inline constexpr int DicePuzzleRoomIndex = 32;
inline constexpr int DicePuzzleRewardItemId = 434;

inline constexpr const char* BearPuzzleScene = "033_Tower_BearPuzzle";
inline constexpr int BearPuzzleRoomIndex = 35;
inline constexpr int BearPuzzleRewardItemId = 433;

inline constexpr const char* BeaverPuzzleScene = "034_Tower_BeaverPuzzle";
inline constexpr int BeaverPuzzleRoomIndex = 43;
inline constexpr int BeaverPuzzleRewardItemId = 434;

inline constexpr const char* SuePuzzleScene = "035_Tower_SuePuzzle";
inline constexpr int SuePuzzleRoomIndex = 44;
inline constexpr int SuePuzzleRewardItemId = 433;

// The walk-in rooms.
inline constexpr const char* ChangeDirectionPuzzleScene = "040_Tower_ChangeDirectionPuzzle";
inline constexpr int ChangeDirectionPuzzleRoomIndex = 36;
inline constexpr int ChangeDirectionPuzzleRewardItemId = 433;

inline constexpr const char* MousePuzzleScene = "041_Tower_MousePuzzle";
inline constexpr int MousePuzzleRoomIndex = 37;

inline constexpr const char* SirkaPuzzleScene = "042_Tower_SirkaPuzzle";
inline constexpr int SirkaPuzzleRoomIndex = 38;
inline constexpr int SirkaPuzzleRewardItemId = 434;

inline constexpr const char* RaglanPuzzleScene = "043_Tower_RaglanPuzzle";
inline constexpr int RaglanPuzzleRoomIndex = 39;
inline constexpr int RaglanPuzzleRewardItemId = 433;

inline constexpr const char* BookPuzzleScene = "044_Tower_BookPuzzle";
inline constexpr int BookPuzzleRoomIndex = 40;

inline constexpr const char* GlassPuzzleScene = "045_Tower_GlassPuzzle";
inline constexpr int GlassPuzzleRoomIndex = 41;

// The first hall of boards.
inline constexpr const char* BoardHallScene = "047_Tower_BoardHall";
inline constexpr int BoardHallRoomIndex = 19;
inline constexpr int BoardHallRewardItemId = 434;
// The hall's piano keeps a record of its own: its melodies played on an earlier visit.
inline constexpr int BoardHallPianoRoomIndex = 75;

// The second hall of boards and the dog-token room.
inline constexpr const char* BoardHall2Scene = "048_Tower_BoardHall";
inline constexpr int BoardHall2RoomIndex = 15;
inline constexpr int BoardHall2RewardItemId = 434;

inline constexpr const char* DogPuzzleScene = "049_Tower_DogPuzzle";
inline constexpr int DogPuzzleRoomIndex = 17;
inline constexpr int DogPuzzleRewardItemId = 433;

// The cow-and-chicken hall.
inline constexpr const char* CowChickenHallScene = "051_Tower_CowChickenHall";
inline constexpr int CowChickenHallRoomIndex = 71;
inline constexpr int CowChickenHallRewardItemId = 433;
inline constexpr const char* BoardHallToCowChickenGate = "BoardHall_CowChickenHall";
inline constexpr const char* CowChickenToBoardHallGate = "CowChickenHall_BoardHall";

// The number lock's room and the story room beside it.
inline constexpr const char* NumberLockPuzzleScene = "046_Tower_NumberLockPuzzle";
inline constexpr int NumberLockPuzzleRoomIndex = 42;
inline constexpr int NumberLockPuzzleRewardItemId = 433;

inline constexpr const char* StoryPictureScene = "046_Tower_StoryPicture";
inline constexpr const char* LockToStoryGate = "NumberLock_StoryPicture";
inline constexpr const char* StoryToLockGate = "StoryPicture_NumberLock";

// The tangram room.
inline constexpr const char* TangramPuzzleScene = "019_Tower_TangramPuzzle";
inline constexpr int TangramPuzzleRoomIndex = 30;
inline constexpr int TangramPuzzleRewardItemId = 433;

// The blocker room.
inline constexpr const char* BlockerRoomScene = "001_Tower_BlockerRoom";
inline constexpr const char* BlockerRoomDataPath = "Tower/BlockerRoomData";
inline constexpr int BlockerRoomId = 50; // the room's own id, clear of every floor's index
inline constexpr int BlockerAfterFloor = 14;
inline constexpr int BlockerBeforeFloor = 15;

// The golden glass room and the slide-puzzle room.
inline constexpr const char* GoldenGlassScene = "055_Tower_GoldenGlass";
inline constexpr const char* GlassToGoldenGate = "GlassPuzzle_GoldenGlass";
inline constexpr const char* GoldenToGlassGate = "GoldenGlass_GlassPuzzle";

inline constexpr const char* SlidePuzzleRoomScene = "056_Tower_SlidePuzzleRoom";
inline constexpr const char* StoryToStaffGate = "StoryPicture_SlidePuzzleRoom";
inline constexpr const char* StaffToStoryGate = "SlidePuzzleRoom_StoryPicture";

// The blocks hall.
inline constexpr const char* BlocksHallScene = "002_Tower_BlocksHall";
inline constexpr const char* BlocksHallRoomDataPath = "Rooms/002_Tower_BlocksHall";
inline constexpr int BlocksHallRoomIndex = 68; // a room of its own, on no floor of the list
inline constexpr int BlocksHallRewardItemId = 433;
inline constexpr const char* HubToBlocksHallGate = "Hub_BlocksHall"; // the hub's doorway north
inline constexpr const char* BlocksHallToHubGate = "BlocksHall_Hub"; // the hall's way back
inline constexpr const char* BlocksHallHoleRecord = "holeSwitch.BlocksHall";

// The elevator.
// The elevator's own floor record, made done on its first start; clear of every floor's index.
inline constexpr int ElevatorRoomIndex = 66;

// The tower's hub.
inline constexpr const char* TowerHubScene = "000_Tower_Hub";

} // namespace content
