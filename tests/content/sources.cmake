target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ContentPackTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillagerQuestsTest.cpp
)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BootScenesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ButtonLooksUiTest.cpp
)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ForestSceneTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LakesUnlockSceneTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HanzoBookLessonTest.cpp
)
# The village square and Zad's house, reached through the gates.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/VillageScenesTest.cpp
)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/StageSceneTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OutdoorLightTest.cpp
)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InputActionsTest.cpp
)
# The forest's tree, tree zone and rock zone.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ForestGatheringTest.cpp
)
# The phone's touch controls on the hub.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TouchControlsContentTest.cpp
)
# Sound made by code: the synthesizer, and every sound, track and clip of the pack.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SoundContentTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound/ComposerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound/SoundRecipesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound/SoundSketchTest.cpp
)
# The art the content pack draws, its ground maps and what the scenes show.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ArtLibraryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GroundMapTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeroLookTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LostBooksWindowTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OverworldJumpTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneArtTest.cpp
)
# Every component class of the game stands in some scene of the pack, or says why not.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PlacementTest.cpp
)
# The hero's tools at work in the overworld's zones.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ZoneToolsTest.cpp
)
# The screens' layouts at the window's size and at 4:3.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/WindowLayoutTest.cpp
)
# Moving the focus with the keys inside a window, never to what its shade covers.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/WindowNavigationTest.cpp
)
# The hub's screens on the road: the dialogue box, the bag, map and journal, and the pause menu.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HubScreensTest.cpp
)
# The main road's pictures: the hero, the sign and a dialogue line show where they stand.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RoadPicturesTest.cpp
)
# The picture probe the CMake picture tests read screenshots with, and the road's pictures: the
# forest during the stone's lesson shows the hero and the line.
add_executable(zad_picture_probe ${CMAKE_CURRENT_LIST_DIR}/PictureProbe.cpp)
target_link_libraries(zad_picture_probe PRIVATE engine)
zad_target_warnings(zad_picture_probe)
add_test(NAME zad_road_pictures
         COMMAND ${CMAKE_COMMAND} -DZAD=$<TARGET_FILE:zad> -DPROBE=$<TARGET_FILE:zad_picture_probe>
                 -DSCRIPT=${CMAKE_SOURCE_DIR}/content/demo/road.txt
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/road_pictures -P ${CMAKE_CURRENT_LIST_DIR}/RoadPictures.cmake)
# The pack's item database: every id in place, and the items the game names.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ItemsContentTest.cpp
)
# The village's newer villagers.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/VillageOwlTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillageRequestsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillageStoryPeopleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChapterScenesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillagersVillageTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillageDayTest.cpp
)
# The tower's rooms as the content pack places them.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TowerRoomsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TowerBlocksHallTest.cpp
)
# Didi's floors, reached by the developer jump.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DevToolsUiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DidiRoomTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TangramRoomTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RacoonRoomSceneTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoardHallTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoardHall2RoomTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoardWindowHudTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CowChickenHallTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoryBoardsRoomTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FinalStageRoomTest.cpp
)
# The owl, pig, crow and cat-laser rooms, reached by the developer jump.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CloneRoomsTest.cpp
)
# The duck maze and the ice room, reached by the developer jump.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MovementRoomsTest.cpp
)
# The tower's rooms as the pack builds them, side by side.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TowerRoomIndexTest.cpp
)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TowerRoomWayHomeTest.cpp
)
# The tower's hub as the pack builds it, entered on floors the save has prepared.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TowerClimbPiecesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TowerHubSceneTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BeamReachTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CraftWindowCaptionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaglanRoomLooksTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RestWindowTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoomFramingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SideStoryFramesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoryRoomCastTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TowerRoomNamesTest.cpp
)
# The ball and rabbit rooms, reached by the developer jump.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PushRoomsTest.cpp
)
# The village musician's cutscene behind its gate.
target_sources(game_tests PRIVATE
)
# The rooms of the dark double, reached through their floors' rooms.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MirrorRoomsTest.cpp
)
# The overworld's one-time reward spots in their scenes.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RewardSpotScenesTest.cpp
)
# Each caged room lays out its own floor's completion item.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TowerRoomRewardTest.cpp
)
# A cutscene copy of Zad dressed from his clothing record.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HeroOutfitTest.cpp
)
# The map and the journal from their keys in the world, and their pages.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MapJournalKeysTest.cpp
)
# The zones' fishing spots leave the tower's floor in play alone.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FishingSpotFloorTest.cpp
)
# The father's room with the pre-final fight, as the pack builds it.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PreFinalFightRoomTest.cpp
)
# The guide's track at the entrance hall's open door.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Tower0DoorTrackTest.cpp
)
