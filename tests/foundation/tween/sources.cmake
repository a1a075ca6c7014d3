# Tests of foundation/tween.
