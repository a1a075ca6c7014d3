# Sources of foundation/localization.
