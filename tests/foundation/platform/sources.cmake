# Tests of foundation/platform.
