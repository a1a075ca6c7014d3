# Sources of foundation/platform.
