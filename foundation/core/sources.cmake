# Sources of foundation/core.
