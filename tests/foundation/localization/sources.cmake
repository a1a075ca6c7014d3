# Tests of foundation/localization.
