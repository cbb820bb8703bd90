"""The traps of the ministry run."""
