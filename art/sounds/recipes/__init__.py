"""Importing this package fills the catalogue."""

from . import aliens, farm, interface, mothership, runner, slingshot, space
