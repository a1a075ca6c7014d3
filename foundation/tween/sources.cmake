# Sources of foundation/tween.
