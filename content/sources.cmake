target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ContentPack.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalizationContent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesBag.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesShop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillagersShop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesBoot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesPersistent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesTitle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesUi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundTable.cpp
)
# The first gameplay scene and the video table.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ScenesForest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CompanionCamp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GuideEvents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LakesUnlock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Videos.cpp
)
# The hero's input actions and animations, and the item definitions.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HeroAnimator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputActions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Items.cpp
)
# The village square and Zad's house, joined to the forest by gates.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ScenesVillage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorldPieces.cpp
)
# The overworld's zones, one file each, joined by the road's gates and the balloon.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ScenesLake.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesBeach.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesDesert.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesMountain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesCaves.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesJungle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesSwamp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesTowerExterior.cpp
)
# The English language file is embedded in the game at configure time.
file(READ ${CMAKE_CURRENT_LIST_DIR}/text/English.txt ZAD_ENGLISH_TEXT)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/text/English.txt)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/content/EnglishText.inc
     CONTENT "R\"zadtext(@ZAD_ENGLISH_TEXT@)zadtext\"\n" @ONLY)
target_include_directories(zadgame PRIVATE ${CMAKE_BINARY_DIR}/generated)
# The villagers' quests, embedded the same way.
file(READ ${CMAKE_CURRENT_LIST_DIR}/text/Quests.txt ZAD_QUESTS_TEXT)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/text/Quests.txt)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/content/QuestsText.inc
     CONTENT "R\"zadtext(@ZAD_QUESTS_TEXT@)zadtext\"\n" @ONLY)
# The forest's tree, tree zone and rock zone.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ForestGathering.cpp
)
# The tower's puzzle rooms.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ScenesTower.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesTowerBlocks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesMovementRooms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesCloneRooms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesTangram.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesBoardHall2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesPushRooms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesWalkInRooms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesBatRacoon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesStoryBoards.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesBoardHall.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesMirrorRooms.cpp
)
# The village's stage square and the balloon travel window.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ScenesStage.cpp
)
# The phone's touch controls on the hub.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TouchControls.cpp
)
# The sound synthesizer: every sound id, music key and composer clip made by code.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sound/AmbienceSounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound/BodySounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound/Composer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound/Instrument.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound/InterfaceSounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound/MagicSounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound/MusicStyles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound/MusicTheory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound/NoiseSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound/ObjectSounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound/Oscillator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound/SongBook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound/SongRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound/SoundDrawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound/SoundRandom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound/SoundRecipes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound/SoundSketch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound/SoundStrokes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound/StateVariableFilter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound/SynthClips.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound/ToolSounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound/TuneSounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound/VoiceSounds.cpp
)
# The art, made by code: the drawing toolkit, one generator per kind of thing, the ground maps,
# and the components that sort the world's sprites and show a character's facing.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CharacterViews.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DepthSort.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FacingParameter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/ArtLibrary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/BuildingArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/CharacterArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/CharacterSheets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/GroundMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/ItemArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/NatureArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/PixelCanvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/PropArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/SpriteSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/TileArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/TitleArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/ZoneArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/ToolArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/WindowArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/SelfieArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/VillageDayArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/CompanionArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/GuideArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/CraftingArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/ChestArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/TalkArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/TowerArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/TowerBlocksArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/MovementRoomsArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/CloneRoomsArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/TangramArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/BoardHallArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/BoardHall2Art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/PushRoomsArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/WalkInRoomsArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/BatRacoonArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/StoryBoardsArt.cpp
)
# The interface's look: frames, buttons, HUD pieces and portraits, made by code.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/art/InterfaceArt.cpp
)
# The hub's screens: the dialogue box and its speakers, the HUD, the pause menu and the game's windows.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DialogueBoxLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesHubUi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Speakers.cpp
)
# The village's newer villagers: their look, animation, bubbles, talks and voices.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/VillagerAnimator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillageDay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillagerFacing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillagersVillage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillagerQuests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/BubbleArt.cpp
)
# The village's older villager, the Owl: its house, lamps, day and puppet strings.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/VillageOwl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillagerBubbles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillageCrafting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HouseChest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorldChests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesVillageTalk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillageRequests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OwlQuests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestBubbleZone.cpp
)
# The tower's hub and its art.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ScenesTowerHub.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesBlockerRoom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesTowerElevator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/TowerHubArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/BlockerArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/ElevatorArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillageScenes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/VillageScenesArt.cpp
)
# The story's scene switches in the village and the golden glass room.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InstrumentCutscene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesStoryRooms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoryTriggers.cpp
)
# The tower's final stage: the torch-order and clone halls with their art.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ScenesFinalStage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeroClone.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/FinalStageArt.cpp
)
# Hanzo's lost books and their art.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LostBooks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/BooksArt.cpp
)
# The alchemist's potion room and its art.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ScenesPotionRoom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/PotionArt.cpp
)
# The cow-and-chicken hall, an annex of floor 15's board hall, and its art.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ScenesCowChickenHall.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/CowChickenArt.cpp
)
