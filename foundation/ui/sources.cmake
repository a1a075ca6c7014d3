# Sources of foundation/ui.
