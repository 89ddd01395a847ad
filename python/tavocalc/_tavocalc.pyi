"""Type stubs of the extension module tavocalc._tavocalc: the library's
records and both of its interfaces. One ship model per process."""

from typing import Any, Callable, Optional, overload

import numpy
import numpy.typing

#: A per-load-case result array: float64, shape (25,), a view of its record.
CaseArray = numpy.typing.NDArray[numpy.float64]

#: The version of the loaded TavoCalcAPI library (TavoGetVersion()); the package is versioned with it.
__version__: str
CASE_SLOTS: int
HOLD_CAPACITY_COLUMNS: int

class Error(Exception): ...
class InvalidArgument(Error, ValueError): ...
class NumericError(Error, ArithmeticError): ...
class DescriptionError(Error, ValueError): ...
class LibraryError(Error, RuntimeError): ...
class LibraryMessage(UserWarning): ...

class SQmShipInfo:
    """Ship particulars."""

    def __init__(self) -> None: ...
    def init(self) -> None: ...
    def copy(self) -> SQmShipInfo: ...
    def __copy__(self) -> SQmShipInfo: ...
    def __deepcopy__(self, memo: object) -> SQmShipInfo: ...
    nRuleEdition: int
    """rule-edition index; default 3 ("Jul.01.2021")"""
    szShipName: str
    """UTF-8"""
    dLength: float
    """rule length L, m"""
    dBreadth: float
    """breadth B, m"""
    dDepth: float
    """moulded depth D, m"""
    dDraught: float
    """draught T, m"""
    dBlockCoef: float
    """block coefficient Cb"""
    nBayCount: int
    """number of bays as counted by the structural operations"""

class SQmBayInfo:
    """One bay: its input, its allowables and its bay-level results."""

    def __init__(self) -> None: ...
    def init(self) -> None: ...
    def copy(self) -> SQmBayInfo: ...
    def __copy__(self) -> SQmBayInfo: ...
    def __deepcopy__(self, memo: object) -> SQmBayInfo: ...
    szBayName: str
    """UTF-8"""
    dGM: float
    """metacentric height, m"""
    dBayPosX: float
    """longitudinal position, m"""
    nServiceRoute: int
    """service-route index"""
    bOnDeck: int
    """true: deck bay; false: hold bay"""
    dBottomGap: float
    """extra height under the bottom tier, mm"""
    dTierGap: float
    """gap below every tier, mm"""
    dMaxLiftDisplacement: float
    dStackGap: float
    """transverse gap between adjacent stacks, mm"""
    dDeckBaseZ: float
    """base level of deck stacks, m"""
    dHoldBaseZ: float
    """base level of hold stacks, m"""
    dLashSupportStiffness: float
    """stiffness in series with every rod; 0: none"""
    bSecondStage: int
    """true: the second-stage lashing analysis runs"""
    dExtra1: float
    """host values, never stored in the archive"""
    dExtra2: float
    """host values, never stored in the archive"""
    dExtra3: float
    """host values, never stored in the archive"""
    dRefX: float
    """longitudinal reference (0.45 L)"""
    dRollAxisZ: float
    """height of the roll axis, m"""
    nBayNo: int
    """bay number"""
    strBayText: str
    nTotalRows: int
    nTotalTiers: int
    bUnlashed: int
    """true when no corner of the bay is marked lashed"""
    bForward: int
    """true when the bay lies in the forward region"""
    dCogX: float
    """centre of gravity of the bay's containers, mm"""
    dCogY: float
    """centre of gravity of the bay's containers, mm"""
    dCogZ: float
    """centre of gravity of the bay's containers, mm"""
    dRollAngle: float
    """degrees"""
    dPitchAngle: float
    """degrees"""
    dRollPeriod: float
    """s"""
    dPitchPeriod: float
    """s"""
    dTotalWeight: float
    """t"""
    dMeanUtilPercent: float
    nAllowLashForce: int
    """kN, default 250"""
    nAllowCornerLoad: int
    """kN, default 848"""
    nAllowCornerLoadHigh: int
    """kN, default 1100"""
    nAllowShearForce: int
    """kN, default 150"""
    dExtra4: float
    dExtra5: float
    nItemCount: int
    arrItemName: list[str]
    arrItemValue1: list[float]
    arrItemValue2: list[float]
    nExtraInt: int
    dExtra6: float

class SQmRowInfo:
    """One stack (row) of a bay."""

    def __init__(self) -> None: ...
    def init(self) -> None: ...
    def copy(self) -> SQmRowInfo: ...
    def __copy__(self) -> SQmRowInfo: ...
    def __deepcopy__(self, memo: object) -> SQmRowInfo: ...
    dBaseZ: float
    """level on which the lowest container stands, m"""
    nBridgeTier: int
    """0: no lashing bridge; n > 0: bridge at tier index n - 1"""
    dBridgeHeight: float
    """mm"""
    nRowId: int
    """kept"""
    strRowLabel: str
    """kept"""
    nFirstTier: int
    """lowest loaded tier; 0 when none"""
    nEndTier: int
    """one past the highest loaded tier; 0 when none"""
    bMixedLength: bool
    dStackWeight: float
    """t"""
    dMaxRatioUnlashed: float
    """kept"""
    dMaxRatioLashed: float
    dBridgeInnerY: float
    """mm"""
    dBridgeOuterY: float
    """mm"""
    dBridgeZ: float
    """mm, relative to the roll axis"""
    dBridgeX: float
    """mm"""
    dRowExtra: float
    """stored value; not copied by assignment"""

class SQmTierInfo:
    """One container position (tier) of a stack."""

    def __init__(self) -> None: ...
    def init(self) -> None: ...
    def copy(self) -> SQmTierInfo: ...
    def __copy__(self) -> SQmTierInfo: ...
    def __deepcopy__(self, memo: object) -> SQmTierInfo: ...
    nContainerType: int
    """container-type index; default 14"""
    dWeight: float
    """t; 0 marks an empty position"""
    nWindRatio: int
    """wind-ratio index"""
    strContainerName: str
    dConWidth: float
    """m"""
    dConLength: float
    """m"""
    dConHeight: float
    """m"""
    dGapBelowTier: float
    """m; kept"""
    dGapBelowStack: float
    """m"""
    dRackStiffness1: float
    dRackStiffness2: float
    nLashState: int
    nTierId: int
    """kept"""
    strTierLabel: str
    """kept"""
    bTierFlag: bool
    """kept"""
    dCenterX: float
    """m"""
    dCenterY: float
    """m"""
    dCenterZ: float
    """m, relative to the roll axis"""
    bHighCornerLoad: bool
    nTierExtra1: int
    nTierExtra2: int
    nLegacyWindFlag: int
    """kept; filled only from archives before version 11"""

class SQmPointInfo:
    """One point of a tier (a corner or the centre), mm."""

    def __init__(self) -> None: ...
    def init(self) -> None: ...
    def copy(self) -> SQmPointInfo: ...
    def __copy__(self) -> SQmPointInfo: ...
    def __deepcopy__(self, memo: object) -> SQmPointInfo: ...
    dX: float
    dY: float
    dZ: float
    dW: float
    """weight in averaging; 1.0 marks a corner reached by a lashing"""

class STavoLashData:
    """A lashing rod as the host describes it for comparison with a corner's lashing: the first twelve fields of SQmLashInfo."""

    @overload
    def __init__(self) -> None: ...
    @overload
    def __init__(self, *, nLashKind: int = 0, bLashA: int = 0, bLashB: int = 0, bLashC: int = 0,
                 bLashD: int = 0, dRodE: float = 0.0, dRodArea: float = 0.0, dRodDiameter: float = 0.0,
                 dUpperLength: float = 0.0, dLowerLength: float = 0.0, dUpperAngle: float = 0.0,
                 dLowerAngle: float = 0.0) -> None: ...
    def copy(self) -> STavoLashData: ...
    def __copy__(self) -> STavoLashData: ...
    def __deepcopy__(self, memo: object) -> STavoLashData: ...
    nLashKind: int
    bLashA: int
    bLashB: int
    bLashC: int
    bLashD: int
    dRodE: float
    dRodArea: float
    dRodDiameter: float
    dUpperLength: float
    dLowerLength: float
    dUpperAngle: float
    dLowerAngle: float

class SQmLashInfo:
    """The lashing at one container corner."""

    def __init__(self) -> None: ...
    def init(self) -> None: ...
    def compare_lashing_rod(self, rod: STavoLashData) -> bool: ...
    def copy(self) -> SQmLashInfo: ...
    def __copy__(self) -> SQmLashInfo: ...
    def __deepcopy__(self, memo: object) -> SQmLashInfo: ...
    nLashKind: int
    """2: long lashing over two tiers; -1: none; else one tier"""
    bLashA: int
    bLashB: int
    bLashC: int
    bLashD: int
    dRodE: float
    dRodArea: float
    dRodDiameter: float
    dUpperLength: float
    """mm"""
    dLowerLength: float
    """mm"""
    dUpperAngle: float
    """degrees"""
    dLowerAngle: float
    """degrees"""
    dLashValue1: float
    """default 700"""
    dLashValue2: float
    dLashValue3: float
    dLashValue4: float
    """default 700"""
    dLashValue5: float
    dLashValue6: float
    nCornerId: int
    """kept"""
    dKhUpper: float
    """kN/mm"""
    dKhLower: float
    """kN/mm"""
    dUpperForceEnd2: float
    dUpperForceEnd1: float
    dLowerForceEnd2: float
    dLowerForceEnd1: float
    bLashExtra: bool
    """not stored, not copied by assignment"""

class SQmOutputInfo:
    """All results of one tier, per load-case slot."""

    def __init__(self) -> None: ...
    def init(self) -> None: ...
    def copy(self) -> SQmOutputInfo: ...
    def __copy__(self) -> SQmOutputInfo: ...
    def __deepcopy__(self, memo: object) -> SQmOutputInfo: ...
    arrAccX: CaseArray
    arrAccY: CaseArray
    arrAccZ: CaseArray
    arrWindForceSigned: CaseArray
    arrRackingForce: CaseArray
    arrShearForce: CaseArray
    arrCornerLoadBottom: CaseArray
    arrCornerLoadTop: CaseArray
    arrLiftingForce: CaseArray
    arrRackingForceEnd2: CaseArray
    arrRackingForceEnd1: CaseArray
    arrShearForceEnd2: CaseArray
    arrShearForceEnd1: CaseArray
    arrCornerLoadTopEnd2: CaseArray
    arrCornerLoadBottomEnd2: CaseArray
    arrCornerLoadTopEnd1: CaseArray
    arrCornerLoadBottomEnd1: CaseArray
    arrLiftingForceEnd2: CaseArray
    arrLiftingForceEnd1: CaseArray
    arrUpperLashForceEnd1: CaseArray
    arrLowerLashForceEnd1: CaseArray
    arrUpperLashForceEnd2: CaseArray
    arrLowerLashForceEnd2: CaseArray
    bOutFlag1: bool
    bOutFlag2: bool
    nCaseRacking: int
    nCaseShear: int
    nCaseCornerLoadBottom: int
    nCaseCornerLoadTop: int
    nCaseLifting: int
    nWorstUnlashed: int
    nCaseRackingEnd2: int
    nCaseShearEnd2: int
    nCaseCornerLoadBottomEnd2: int
    nCaseCornerLoadTopEnd2: int
    nCaseLiftingEnd2: int
    nCaseUpperLashEnd2: int
    nCaseLowerLashEnd2: int
    nCaseRackingEnd1: int
    nCaseShearEnd1: int
    nCaseCornerLoadBottomEnd1: int
    nCaseCornerLoadTopEnd1: int
    nCaseLiftingEnd1: int
    nCaseUpperLashEnd1: int
    nCaseLowerLashEnd1: int
    nWorstEnd2: int
    nWorstEnd1: int
    dMaxRatioUnlashed: float
    dMaxRatioEnd2: float
    dMaxRatioEnd1: float
    dMaxRatioLashed: float
    dLeastExcessRatio: float
    arrRackingRatio: CaseArray
    arrShearRatio: CaseArray
    arrCornerLoadBottomRatio: CaseArray
    arrCornerLoadTopRatio: CaseArray
    arrLiftingRatio: CaseArray
    arrRackingRatioEnd2: CaseArray
    arrShearRatioEnd2: CaseArray
    arrCornerLoadBottomRatioEnd2: CaseArray
    arrCornerLoadTopRatioEnd2: CaseArray
    arrLiftingRatioEnd2: CaseArray
    arrRackingRatioEnd1: CaseArray
    arrShearRatioEnd1: CaseArray
    arrCornerLoadBottomRatioEnd1: CaseArray
    arrCornerLoadTopRatioEnd1: CaseArray
    arrLiftingRatioEnd1: CaseArray
    arrUpperLashRatioEnd1: CaseArray
    arrLowerLashRatioEnd1: CaseArray
    arrUpperLashRatioEnd2: CaseArray
    arrLowerLashRatioEnd2: CaseArray
    arrTransverseInertiaForce: CaseArray
    arrVerticalForce: CaseArray
    arrLongitudinalInertiaForce: CaseArray
    arrWindForce: CaseArray
    arrTransverseForce: CaseArray
    arrLongitudinalTopForce: CaseArray
    arrTransverseShear: CaseArray
    arrLongitudinalForce: CaseArray
    arrReserved: CaseArray
    arrTransverseShearEnd2: CaseArray
    arrTransverseShearEnd1: CaseArray
    arrUpperLashHorizontalEnd2: CaseArray
    arrUpperLashHorizontalEnd1: CaseArray
    arrUpperLashVerticalEnd1: CaseArray
    arrUpperLashVerticalEnd2: CaseArray
    arrLowerLashHorizontalEnd2: CaseArray
    arrLowerLashHorizontalEnd1: CaseArray
    arrLowerLashVerticalEnd1: CaseArray
    arrLowerLashVerticalEnd2: CaseArray
    arrLiftingReliefEnd1: CaseArray
    arrLiftingReliefEnd2: CaseArray

def _evaluate(
    text: bytes,
    source_name: str,
    report: bool = True,
    threads: int = 0,
    allow_zero_motion: bool = False,
    plan: Optional[bytes] = None,
    plan_name: str = "",
) -> dict[str, Any]:
    """
    Evaluates a ship description, or a vessel profile with the stowage plan (a BAPLIE message) plan; see
    tavocalc.evaluate.
    """
def add_bay_data(info: SQmBayInfo) -> int:
    """
    Appends a bay whose input fields (szBayName to dExtra3) are taken from info; every later field
    keeps its default. Returns the number of bays (AddBayData).
    """
def adjust_zpos_of_stack(bay: int, row: int, z: float) -> None:
    """
    Sets the base level of one stack, m, and recomputes the heights of its tiers and points and the
    bay's centre of gravity (AdjustZposOfStack).
    """
def apply_lashing(bay: int) -> None:
    """
    Derives the stiffness of every lashing of the bay and marks the corners a lashing reaches
    (ApplyLashing).
    """
def apply_wind_effect(bay: int) -> None:
    """
    Decides the wind exposure of every tier of the bay from the stack profile (ApplyWindEffect).
    """
def calc_angle_using_con_geometry(bay: int, row: int, tier: int, corner: int) -> tuple[float, float]:
    """
    (upper, lower) lashing angles, degrees, of the corner along the container end; not stored.
    """
def calc_angle_using_lashing_bridge(bay: int, row: int, tier: int, corner: int) -> tuple[float, float]:
    """
    (upper, lower) angles, degrees, of lashings that start on the row's lashing bridge; not stored.
    """

@overload
def calc_kh_lash_rod(E: float, A: float, angle: float, L: float) -> float:
    """Horizontal stiffness cos²(angle) E A / L of a rod, kN/mm; 0 for L = 0."""
@overload
def calc_kh_lash_rod(E: float, A: float, p: float, q: float, r: float) -> float:
    """Horizontal stiffness E A q² / L³ of a rod from its extents p, q, r, mm."""
@overload
def calc_kv_lash_rod(E: float, A: float, angle: float, L: float) -> float:
    """Vertical stiffness sin²(angle) E A / L of a rod, kN/mm; 0 for L = 0."""
@overload
def calc_kv_lash_rod(E: float, A: float, p: float, q: float, r: float) -> float:
    """Vertical stiffness E A p² r² / (L³ (q² + r²)) of a rod from its extents p, q, r, mm."""

def calc_length_using_con_geometry(bay: int, row: int, tier: int, corner: int) -> tuple[float, float]:
    """
    (upper, lower) lashing lengths, mm, of the corner along the container end; not stored.
    """
def calc_length_using_lashing_bridge(bay: int, row: int, tier: int, corner: int) -> tuple[float, float]:
    """
    (upper, lower) lengths, mm, of lashings that start on the row's lashing bridge; not stored.
    """
def copy_and_add_bay(bay: int) -> None:
    """
    Appends a deep copy of the bay; nBayCount grows by 1.
    """
def create_stack(row_count: int, tier_count: int, bay: int) -> int:
    """
    Fills the bay with row_count rows of tier_count tiers, numbers and labels them and places them;
    rows the bay held are replaced. Returns 0 when the ship has no bay at all, else 1 (CreateStack).
    """
def current_file_version() -> int:
    """
    The archive version the library writes (14).
    """
def dumps() -> bytes:
    """
    The whole model in the current archive format (Ship::Write), as bytes. Results are not stored.
    """
def find_max_stack_arrangement_in_hold(bay: int, row: int, n: int, mode: int = 0) -> tuple[int, numpy.typing.NDArray[numpy.float64], float]:
    """
    The capacity table of a hold stack: (result, table, mean transverse acceleration). table is a
    float64 array of shape (n, 36); rows 1..n-1 hold the total weight (t) of 20-foot test containers
    that a stack whose top container stands in tier i carries at the transverse acceleration 2.5 +
    0.1 j m/s²; row 0 stays 0. mode 0: every test container 20 foot; else the top one is a 40-foot
    container, not counted.
    """
def find_optimum_weight_for_in_hold_condition(bay: int, row: int, short_weight: float, long_weight: float) -> int:
    """
    Gives the short containers (below 7 m) of a hold stack short_weight and the long ones (above 10
    m) long_weight and lowers them until the stack passes. Returns 1 when it passes, else 0.
    """
def find_optimum_weight_for_lashed_condition(bay: int, row: int, target: float, max_weight: float, min_weight: float) -> int:
    """
    Searches the heaviest tier weights (steps of 0.5 t) of a lashed stack from the target total with
    container weights between min_weight and max_weight; leaves them in the model and shows the
    weight report. Returns 1 after a completed search, 0 when stopped.
    """
def find_optimum_weight_for_unlashed_condition(bay: int, row: int, target: float, max_weight: float, min_weight: float) -> int:
    """
    The same search for an unlashed stack.
    """
def get_area(equip_type: int) -> float:
    """
    Cross-section area, mm², of the nominal diameter of lashing equipment type 0..6.
    """
def get_bay_data(bay: int) -> SQmBayInfo:
    """
    A copy of the bay record (GetBayData).
    """
def get_bay_info(bay: int) -> SQmBayInfo:
    """
    A copy of the bay record (Ship::GetBayInfo).
    """
def get_center_point_info(bay: int, row: int, tier: int) -> SQmPointInfo:
    """
    A copy of the tier's centre point, mm.
    """
def get_cnt_of_bay() -> int:
    """
    Number of bays of the model.
    """
def get_cnt_of_tier(bay: int, row: int) -> int:
    """
    Number of tiers of the row.
    """
def get_cnt_of_total_row(bay: int) -> int:
    """
    nTotalRows of the bay.
    """
def get_cnt_of_total_tier(bay: int) -> int:
    """
    nTotalTiers of the bay.
    """
def get_con_stack_id(n: int, r: int) -> int:
    """
    Stack number of row index r in a bay of n rows.
    """
def get_corner_point_info(bay: int, row: int, tier: int, corner: int) -> SQmPointInfo:
    """
    A copy of corner 0..3's point, mm.
    """
def get_er(equip_type: int) -> float:
    """
    Elastic modulus, kN/mm², of lashing equipment type 0..6.
    """
def get_kl_for_low_lashing(bay: int, row: int, tier: int) -> float:
    """
    Lower lashing stiffness of the tier, kN/mm: the larger of corners 0 and 1.
    """
def get_kl_for_upp_lashing(bay: int, row: int, tier: int) -> float:
    """
    Upper lashing stiffness of the tier, kN/mm: the larger of corners 0 and 1.
    """
def get_lash_data(bay: int, row: int, tier: int, corner: int) -> SQmLashInfo:
    """
    A copy of the lashing record of corner 0..3, or 4 for the centre (GetLashData).
    """
def get_lash_info(bay: int, row: int, tier: int, corner: int) -> SQmLashInfo:
    """
    A copy of the lashing record of corner 0..3 (Lash::GetLashInfo).
    """
def get_loading_file_version() -> int:
    """
    The archive version the readers follow.
    """
def get_low_lashing_angle(bay: int, row: int, tier: int) -> float:
    """
    Lower lashing angle of the tier, degrees: corner 0's unless it is 0, then corner 1's.
    """
def get_message_callback() -> Optional[Callable[[str], object]]:
    """
    The callback set by set_message_callback, or None.
    """
def get_old_dia(equip_type: int) -> float:
    """
    Nominal diameter, mm, of lashing equipment type 0..6.
    """
def get_output(bay: int, row: int, tier: int) -> SQmOutputInfo:
    """
    A copy of the tier's results (GetOutput): per-load-case arrays as NumPy arrays of shape (25,).
    """
def get_output_info(bay: int, row: int, tier: int) -> SQmOutputInfo:
    """
    A copy of the tier's results (Output::GetOutputInfo).
    """
def get_row_info(bay: int, row: int) -> SQmRowInfo:
    """
    A copy of the row (stack) record (Bay::GetRowInfo).
    """
def get_ship_data() -> SQmShipInfo:
    """
    A copy of the ship record (GetShipData).
    """
def get_ship_info() -> SQmShipInfo:
    """
    A copy of the ship record (Ship::GetInfo).
    """
def get_stack_data(bay: int, row: int, tier: int) -> SQmTierInfo:
    """
    A copy of the tier record (GetStackData).
    """
def get_tier_info(bay: int, row: int, tier: int) -> SQmTierInfo:
    """
    A copy of the tier record (Row::GetTierInfo).
    """
def get_upp_lashing_angle(bay: int, row: int, tier: int) -> float:
    """
    Upper lashing angle of the tier, degrees: corner 0's unless it is 0, then corner 1's.
    """
def get_wind_type(bay: int, row: int, tier: int, type: int = 0) -> int:
    """
    The wind type (wind-ratio index) of the position, the sheltering row chosen from the stack
    profile; type is returned unchanged for a row without loaded containers.
    """
def get_wind_type_sheltered_by(bay: int, row: int, tier: int, shelter_row: int, type: int = 0) -> tuple[int, int]:
    """
    (shelter_row, wind type) against the sheltering row given; shelter_row becomes row when the
    position is exposed as the top of its stack.
    """
def is_success_lashed_condition(bay: int, row: int) -> bool:
    """
    True when every loaded tier of the row has dMaxRatioLashed at most 1.0
    (IsSucess_LashedCondition).
    """
def is_success_unlashed_condition(bay: int, row: int) -> bool:
    """
    True when every loaded tier of the row passes the unlashed test (IsSucess_UnLashedCondition).
    """
def loads(data: bytes, version: int = 14) -> None:
    """
    Reads an archive of version 8..14 into the model, replacing its bays (Ship::Read); the loading
    file version is set to version. Results are not stored: run apply_lashing and solve again. A
    stream that ends early raises no error; the nodes read until its end are kept.
    """
def re_set_coordinate() -> None:
    """
    Sets the references of every bay and places its rows and tiers anew (Ship::ReSetCoordinate).
    """
def read_low_version_data(data: bytes, bays: int, version: int) -> None:
    """
    Reads the given number of bays of an archive of version 0..7 and appends them to the model, with
    the results the archive carries (Ship::ReadLowVersionData).
    """
def remove_bay_at(bay: int) -> int:
    """
    Removes the bay; returns the number of bays left (0, nothing changed, for no bays).
    """
def reset_all() -> None:
    """
    Returns the model to its initial state: record at its defaults, no bays (ResetAll).
    """
def return_lashing_safety(bay: int, row: int, tier: int, type: int, index: int) -> tuple[float, float, str, str]:
    """
    (upper ratio, lower ratio, upper case name, lower case name) of the lashings of End1
    (SAFE_LASH_END1) or End2 (SAFE_LASH_END2) at slot index; names only at the TOTAL slot.
    """
def return_lashing_value(bay: int, row: int, tier: int, type: int, index: int) -> tuple[float, float]:
    """
    (upper, lower) lashing force, kN, of End1 (SPEC_UPPER_LASH_END1) or End2 (SPEC_UPPER_LASH_END2)
    at slot index; (0.0, 0.0) for any other type.
    """
def return_safety(bay: int, row: int, tier: int, type: int, index: int) -> tuple[float, str]:
    """
    (ratio, case name) of the tier (SafetyType) at slot index: at the TOTAL slot the name is the
    short name of the governing load case; SAFE_TOTAL_UNLASHED and SAFE_TOTAL_LASHED give the tier's
    summary ratio named "TOTL".
    """
def return_value(bay: int, row: int, tier: int, type: int, index: int) -> float:
    """
    One force or acceleration of the tier (SpectrumType) at load-case slot index; SPEC_WEIGHT gives
    the container weight, t. A slot outside 0..24 gives 0.0.
    """
def rule_2015_get_om(depth: float, draught: float) -> float:
    """
    Roll-axis height above the base line, m: min(D/4 + T/2, D/2).
    """
def rule_2015_get_ox(length: float) -> float:
    """
    Distance of the longitudinal reference from the aft end of L, m: 0.45 L.
    """
def rule_2018_get_r(breadth: float, draught: float) -> float:
    """
    Roll-axis height above the base line, m: (0.35 B + 1.4 T) / 2.
    """
def set_bay_info(bay: int, info: SQmBayInfo) -> int:
    """
    Assigns the bay record (Ship::SetBayInfo).
    """
def set_center_point_info(bay: int, row: int, tier: int, info: SQmPointInfo) -> None:
    """
    Assigns the tier's centre point, mm.
    """
def set_cnt_of_total_row(bay: int, count: int) -> None:
    """
    Sets nTotalRows of the bay.
    """
def set_cnt_of_total_tier(bay: int, count: int) -> None:
    """
    Sets nTotalTiers of the bay.
    """
def set_container_prop(bay: int, row: int, tier: int) -> None:
    """
    Copies the dimensions (m), racking spring constants and short name of the tier's container type
    into the tier; nothing moves (Row::SetContainerProp).
    """
def set_corner_point_info(bay: int, row: int, tier: int, corner: int, info: SQmPointInfo) -> None:
    """
    Assigns corner 0..3's point, mm.
    """
def set_lash_data(bay: int, row: int, tier: int, corner: int, info: SQmLashInfo) -> int:
    """
    Corner 0..3 of the tier, 4 its centre. Copies the equipment, geometry and stored values of info;
    the corner id, the stiffnesses and the forces keep their values. Returns 1 (SetLashData).
    """
def set_lash_info(bay: int, row: int, tier: int, corner: int, info: SQmLashInfo) -> None:
    """
    Assigns every field of the lashing record but bLashExtra (Lash::SetLashInfo).
    """
def set_lashing_bridge_data(bay: int) -> None:
    """
    Writes the lashing-bridge position fields of every row with a bridge.
    """
def set_loading_file_version(version: int) -> None:
    """
    Declares the version of the next archive to be read.
    """
def set_message_callback(callback: Optional[Callable[[str], object]]) -> None:
    """
    Sends every message of the library (the text of its message boxes) to callback(text) instead of
    warnings.warn(text, tavocalc.LibraryMessage). None restores the warnings. The callback runs
    while the library is inside a call: it must not call tavocalc itself (that raises
    tavocalc.LibraryError); an exception it raises is raised by the library call once that has
    finished.
    """
def set_output_info(bay: int, row: int, tier: int, info: SQmOutputInfo) -> None:
    """
    Assigns the tier's results.
    """
def set_row_info(bay: int, row: int, info: SQmRowInfo) -> int:
    """
    Assigns the row record (Bay::SetRowInfo).
    """
def set_ship_data(info: SQmShipInfo) -> None:
    """
    Copies the particulars (name, length, breadth, depth, draught, block coefficient, rule edition)
    into the ship record; nBayCount stays (SetShipData).
    """
def set_ship_info(info: SQmShipInfo) -> None:
    """
    Copies every field of the ship record, nBayCount included (Ship::SetInfo).
    """
def set_stack_data(bay: int, row: int, tier: int, info: SQmTierInfo) -> int:
    """
    Takes nWindRatio, nContainerType and dWeight (t) from info, gives the tier the dimensions of its
    container type and places the bay anew. Returns 1 (SetStackData).
    """
def set_tier_info(bay: int, row: int, tier: int, info: SQmTierInfo) -> int:
    """
    Assigns the whole tier record; takes no catalogue data, places nothing anew (Row::SetTierInfo).
    """
def show_weight_report(bay: int, row: int, passed: bool) -> None:
    """
    Shows (as a library message) the weight of every tier of the row, PASS or FAIL, the total weight
    and the height of its centre of gravity (AfxMessageBoxforWeight_PassFail).
    """
def solve(bay: int) -> int:
    """
    Evaluates the bay: accelerations, forces and utilisations of every tier in every load case.
    Returns 1 when it has computed, 0 when it has not (Solve).
    """
def solve_for_each_row(bay: int, row: int) -> int:
    """
    Recalculates one row: its tiers' results, lashing forces, stack weight and maxima. Returns 1
    when the row was calculated, 0 when its preparation or lashing check failed (SolveForEachRow).
    """
