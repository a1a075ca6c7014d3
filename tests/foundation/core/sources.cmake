# Tests of foundation/core.
