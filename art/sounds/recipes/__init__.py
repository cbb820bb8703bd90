"""Importing this package fills the catalogue."""

from . import aliens, farm, interface, mothership, slingshot, space
