# Tests of this engine module.
