# Sources of foundation/audio.
