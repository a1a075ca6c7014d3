# Sources of foundation/save.
