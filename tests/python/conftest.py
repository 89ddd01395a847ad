"""Shared set-up of the tests of the Python package tavocalc.

CTest runs them (label python) with PYTHONPATH=<build>/python, TAVO_CALC the
tool and TAVO_SOURCE_DIR the repository; by hand, from the repository:
PYTHONPATH=build/release/python /usr/bin/python3 -m pytest tests/python The helpers build ships through the
low-level API the way the C++ tests do (tests/support/ShipFixture.h).
"""

from __future__ import annotations

import os
import pathlib

import pytest

import tavocalc
from tavocalc import lowlevel as ll

SOURCE = pathlib.Path(os.environ.get("TAVO_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2]))
# The example ship descriptions; the vessel profiles beside them hold no
# containers and are read with a stowage plan by tavo-calc only.
EXAMPLES = sorted(p for p in (SOURCE / "examples").glob("*.json") if not p.name.endswith(".profile.json"))
FEEDER = SOURCE / "examples" / "feeder-1700.json"
TOOL = os.environ.get("TAVO_CALC", str(SOURCE / "build" / "release" / "bin" / "tavo-calc"))


@pytest.fixture(autouse=True)
def empty_model():
    """Every test starts and ends with an empty model and no callback."""
    ll.reset_all()
    tavocalc.set_message_callback(None)
    yield
    tavocalc.set_message_callback(None)
    ll.reset_all()


def new_ship(edition: int, length: float, breadth: float, depth: float, draught: float, cb: float) -> None:
    ll.reset_all()
    ship = ll.SQmShipInfo()
    ship.nRuleEdition = edition
    ship.dLength, ship.dBreadth, ship.dDepth, ship.dDraught, ship.dBlockCoef = length, breadth, depth, draught, cb
    ll.set_ship_data(ship)


def add_stacked_bay(gm: float, pos_x: float, on_deck: bool, deck_base_z: float, hold_base_z: float,
                    rows: int, tiers: int) -> int:
    bay = ll.SQmBayInfo()
    bay.dGM, bay.dBayPosX, bay.nServiceRoute, bay.bOnDeck = gm, pos_x, 0, int(on_deck)
    bay.dDeckBaseZ, bay.dHoldBaseZ = deck_base_z, hold_base_z
    index = ll.add_bay_data(bay) - 1
    assert ll.create_stack(rows, tiers, index) == 1
    return index


def set_container(bay: int, row: int, tier: int, type_: int, weight: float) -> None:
    info = ll.SQmTierInfo()
    info.nContainerType, info.dWeight, info.nWindRatio = type_, weight, 0
    ll.set_stack_data(bay, row, tier, info)


def lash_corner(bay: int, row: int, tier: int, corner: int, kind: int, equipment: int,
                a: int, b: int, c: int) -> None:
    """The flags go in first: the container geometry that gives the lengths
    and angles reads them."""
    lash = ll.SQmLashInfo()
    lash.nLashKind, lash.bLashA, lash.bLashB, lash.bLashC = kind, a, b, c
    lash.dRodE, lash.dRodArea = ll.get_er(equipment), ll.get_area(equipment)
    lash.dRodDiameter = ll.get_old_dia(equipment)
    ll.set_lash_data(bay, row, tier, corner, lash)
    lash.dUpperLength, lash.dLowerLength = ll.calc_length_using_con_geometry(bay, row, tier, corner)
    lash.dUpperAngle, lash.dLowerAngle = ll.calc_angle_using_con_geometry(bay, row, tier, corner)
    ll.set_lash_data(bay, row, tier, corner, lash)
