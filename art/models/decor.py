"""The decor of the ministry run."""
