# Tests of foundation/ui.
