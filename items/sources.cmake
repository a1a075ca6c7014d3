# Sources of this folder, added to the game library.
