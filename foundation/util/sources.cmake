# Sources of foundation/util.
