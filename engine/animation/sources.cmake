# Sources of this engine module.
