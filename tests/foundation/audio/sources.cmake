# Tests of foundation/audio.
