"""The library's own interfaces, for building ships in code.

The records are classes with the library's field names (``SQmShipInfo``,
``SQmBayInfo``, ``SQmRowInfo``, ``SQmTierInfo``, ``SQmPointInfo``,
``SQmLashInfo``, ``SQmOutputInfo``, ``STavoLashData``); the per-load-case
arrays of ``SQmOutputInfo`` are float64 NumPy arrays of shape (25,). The
functions are those of the flat interface (``set_ship_data``,
``add_bay_data``, ``create_stack``, ``set_stack_data``, ``set_lash_data``,
``apply_lashing``, ``apply_wind_effect``, ``solve``, ...) and of the
structured one (``get_bay_info``, ``get_tier_info``, ``return_safety``, ...)
in snake case; each docstring names the library function it calls.

Indices are 0-based. Lengths are in mm unless a docstring says m; weights
in t; forces in kN; angles in degrees.

One model per process: every function works on the library's single ship
model, which :func:`tavocalc.evaluate` replaces and leaves empty. Records
returned are copies: change one and give it back with the matching set
function.
"""

from __future__ import annotations

import enum
import os

from ._tavocalc import (
    CASE_SLOTS,
    HOLD_CAPACITY_COLUMNS,
    SQmBayInfo,
    SQmLashInfo,
    SQmOutputInfo,
    SQmPointInfo,
    SQmRowInfo,
    SQmShipInfo,
    SQmTierInfo,
    STavoLashData,
    add_bay_data,
    adjust_zpos_of_stack,
    apply_lashing,
    apply_wind_effect,
    calc_angle_using_con_geometry,
    calc_angle_using_lashing_bridge,
    calc_kh_lash_rod,
    calc_kv_lash_rod,
    calc_length_using_con_geometry,
    calc_length_using_lashing_bridge,
    copy_and_add_bay,
    create_stack,
    current_file_version,
    dumps,
    find_max_stack_arrangement_in_hold,
    find_optimum_weight_for_in_hold_condition,
    find_optimum_weight_for_lashed_condition,
    find_optimum_weight_for_unlashed_condition,
    get_area,
    get_bay_data,
    get_bay_info,
    get_center_point_info,
    get_cnt_of_bay,
    get_cnt_of_tier,
    get_cnt_of_total_row,
    get_cnt_of_total_tier,
    get_con_stack_id,
    get_corner_point_info,
    get_er,
    get_kl_for_low_lashing,
    get_kl_for_upp_lashing,
    get_lash_data,
    get_lash_info,
    get_loading_file_version,
    get_low_lashing_angle,
    get_old_dia,
    get_output,
    get_output_info,
    get_row_info,
    get_ship_data,
    get_ship_info,
    get_stack_data,
    get_tier_info,
    get_upp_lashing_angle,
    get_wind_type,
    get_wind_type_sheltered_by,
    is_success_lashed_condition,
    is_success_unlashed_condition,
    loads,
    re_set_coordinate,
    read_low_version_data,
    remove_bay_at,
    reset_all,
    return_lashing_safety,
    return_lashing_value,
    return_safety,
    return_value,
    rule_2015_get_om,
    rule_2015_get_ox,
    rule_2018_get_r,
    set_bay_info,
    set_cnt_of_total_row,
    set_cnt_of_total_tier,
    set_center_point_info,
    set_corner_point_info,
    set_lash_data,
    set_lash_info,
    set_lashing_bridge_data,
    set_loading_file_version,
    set_output_info,
    set_row_info,
    set_ship_data,
    set_ship_info,
    set_stack_data,
    set_tier_info,
    show_weight_report,
    solve,
    solve_for_each_row,
)


class SpectrumType(enum.IntEnum):
    """The force and acceleration arrays that :func:`return_value` and
    :func:`return_lashing_value` read (E_SPECTRUM_TYPE)."""

    SPEC_WEIGHT = 0
    SPEC_ACC_X = 1
    SPEC_ACC_Y = 2
    SPEC_ACC_Z = 3
    SPEC_RACKING = 4
    SPEC_SHEAR = 5
    SPEC_CORNER_BOTTOM = 6
    SPEC_CORNER_TOP = 7
    SPEC_LIFTING = 8
    SPEC_RACKING_END2 = 9
    SPEC_SHEAR_END2 = 10
    SPEC_CORNER_BOTTOM_END2 = 11
    SPEC_CORNER_TOP_END2 = 12
    SPEC_LIFTING_END2 = 13
    SPEC_RACKING_END1 = 14
    SPEC_SHEAR_END1 = 15
    SPEC_CORNER_BOTTOM_END1 = 16
    SPEC_CORNER_TOP_END1 = 17
    SPEC_LIFTING_END1 = 18
    SPEC_WIND = 19
    SPEC_UPPER_LASH_END1 = 20
    SPEC_LOWER_LASH_END1 = 21
    SPEC_UPPER_LASH_END2 = 22
    SPEC_LOWER_LASH_END2 = 23


class SafetyType(enum.IntEnum):
    """The utilisation ratios that :func:`return_safety` and
    :func:`return_lashing_safety` read (E_SAFETY_TYPE)."""

    SAFE_RACKING = 0
    SAFE_SHEAR = 1
    SAFE_CORNER_BOTTOM = 2
    SAFE_CORNER_TOP = 3
    SAFE_LIFTING = 4
    SAFE_RACKING_END2 = 5
    SAFE_SHEAR_END2 = 6
    SAFE_CORNER_BOTTOM_END2 = 7
    SAFE_CORNER_TOP_END2 = 8
    SAFE_LIFTING_END2 = 9
    SAFE_RACKING_END1 = 10
    SAFE_SHEAR_END1 = 11
    SAFE_CORNER_BOTTOM_END1 = 12
    SAFE_CORNER_TOP_END1 = 13
    SAFE_LIFTING_END1 = 14
    SAFE_TOTAL_UNLASHED = 15
    SAFE_TOTAL_LASHED = 16
    SAFE_LASH_END1 = 17
    SAFE_NONE = 18
    SAFE_LASH_END2 = 19


class WindType(enum.IntEnum):
    """The wind type of a position: the wind-ratio index of nWindRatio."""

    NoWind = 0
    Percent100 = 1
    Percent80 = 2
    Percent50 = 3


def save_archive(path: "str | os.PathLike[str]") -> None:
    """Writes the whole model to the file in the current archive format
    (version 14). The file is written under a temporary name and renamed,
    so an error leaves no half-written file behind. Results are not stored.
    """
    data = dumps()
    target = os.fspath(path)
    temporary = target + ".part"
    try:
        with open(temporary, "wb") as f:
            f.write(data)
        os.replace(temporary, target)
    except BaseException:
        if os.path.exists(temporary):
            os.remove(temporary)
        raise


def load_archive(path: "str | os.PathLike[str]", version: int = 14) -> None:
    """Reads an archive file of version 8..14 into the model, replacing its
    bays (see :func:`loads`). Run :func:`apply_lashing` and :func:`solve`
    afterwards: results are not stored."""
    with open(os.fspath(path), "rb") as f:
        data = f.read()
    loads(data, version)


def load_legacy_archive(path: "str | os.PathLike[str]", bays: int, version: int) -> None:
    """Reads ``bays`` bays of an archive file of version 0..7 and appends
    them to the model (see :func:`read_low_version_data`)."""
    with open(os.fspath(path), "rb") as f:
        data = f.read()
    read_low_version_data(data, bays, version)


__all__ = [name for name in dir() if not name.startswith("_") and name not in ("annotations", "enum", "os")]
