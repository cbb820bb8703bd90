"""The list of sound groups, which the recipes join through the `effect` decorator."""

from dataclasses import dataclass
from typing import Callable


@dataclass(frozen=True)
class Effect:
    recipe: Callable  # makes one take; is given the take's index when there are several
    volume: float  # place in the mix: the clips themselves are all equally loud
    bus: str = "SOUND_EFFECTS"
    voices: int = 2  # most that play at once
    takes: int = 1
    loop: bool = False  # only for groups that the game stops
    played_at: float = 1.0  # the pitch the game uses; the recipe describes what is then heard


EFFECTS = {}


def effect(volume, **options):
    """Registers a recipe as the group that bears its name in capitals."""

    def register(recipe):
        EFFECTS[recipe.__name__.upper()] = Effect(recipe, volume, **options)
        return recipe

    return register
