# Tests of foundation/save.
