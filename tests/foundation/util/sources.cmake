# Tests of foundation/util.
