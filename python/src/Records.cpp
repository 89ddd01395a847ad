// The records of the library as Python classes with the same field names.
// Result arrays (one value per load-case slot) appear as NumPy views of the
// record: float64 arrays of shape (25,) that stay valid while the record
// lives; assigning a sequence of 25 numbers replaces the values.
#include <TavoCalcAPI/TavoCalcAPI.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <string>

#include "Bindings.h"

namespace tavo_python {

namespace {

// Gives a record class copy() and support for Python's copy module. The three functions run the
// C++ copy constructor and return by value, so Python owns the new object and a later assignment
// to one of its number fields leaves the source unchanged.
template <typename Record>
void AddCopy(py::class_<Record>& cls) {
  cls.def(
      "copy", [](const Record& r) { return Record(r); }, "A copy of the record.");
  cls.def("__copy__", [](const Record& r) { return Record(r); });
  // copy.deepcopy passes its memo dictionary, so the parameter has to exist; it is not used,
  // because the copy constructor does the whole work.
  cls.def(
      "__deepcopy__", [](const Record& r, py::object) { return Record(r); }, py::arg("memo"));
}

// Exposes one result array as a property. Reading gives a view of the record's own memory and
// assigning copies values into that memory, so the storage stays where it is and views taken
// earlier show the new numbers.
template <typename Record>
void AddCaseArray(py::class_<Record>& cls, const char* name, TavoCaseArray Record::*field) {
  cls.def_property(
      name,
      [field](py::object self) {
        // The getter takes the Python object and not a Record reference, because the array needs
        // that object as its base.
        Record& record = self.cast<Record&>();
        // Passing self as base makes NumPy use the memory in place instead of copying it, and
        // keeps the record alive as long as the view exists. Writing to one element, as in
        // out.arrAccY[3] = 1.5, therefore changes the record. Without the base the array would be
        // a detached copy and such a write would be lost.
        return py::array_t<double>({kTavoCaseSlots}, {sizeof(double)}, (record.*field).data(), self);
      },
      [field, name](Record& record,
                    const py::array_t<double, py::array::c_style | py::array::forcecast>& values) {
        // forcecast has already turned lists and integer arrays into contiguous doubles, so only
        // the shape is left to check. 24 values are refused, and so is an array of shape (1, 25).
        // The check precedes the loop, so a refused assignment changes nothing.
        if (values.ndim() != 1 || values.shape(0) != kTavoCaseSlots) {
          throw py::value_error(std::string(name) + " takes " + std::to_string(kTavoCaseSlots) +
                                " values, one per load-case slot");
        }
        for (py::ssize_t i = 0; i < kTavoCaseSlots; ++i)
          (record.*field)[static_cast<std::size_t>(i)] = values.at(i);
      },
      "float64 array of shape (25,): one value per load-case slot, the TOTAL slot after the last case");
}

}  // namespace

// Has to run before the bindings that take or return records: pybind11 can convert a record only
// once its class is registered, and signatures written into docstrings show the Python name only
// for classes known by then. Fields bound with def_readwrite are plain assignments, with no range
// check and no recalculation.
void BindRecords(py::module_& m) {
  // The length that assignments to the result arrays must have, available to Python code so that
  // it need not repeat the number 25.
  m.attr("CASE_SLOTS") = kTavoCaseSlots;
  py::class_<SQmShipInfo> sqmshipinfo(m, "SQmShipInfo", "Ship particulars.");
  sqmshipinfo.def(py::init<>(), "A record at its defaults.");
  // Not the same as making a new record: fields described as kept survive init, so a reused record
  // can still carry values of its former use. Create a new record where a complete set of defaults
  // is needed.
  sqmshipinfo.def("init", &SQmShipInfo::Init,
                  "Resets the fields to their defaults (the kept fields keep their values).");
  AddCopy(sqmshipinfo);
  sqmshipinfo.def_readwrite("nRuleEdition", &SQmShipInfo::nRuleEdition,
                            "rule-edition index; default 3 (\"Jul.01.2021\")");
  // pybind11 encodes a Python str as UTF-8 when it is assigned and decodes it when it is read;
  // bytes that are not valid UTF-8 raise UnicodeDecodeError on reading.
  sqmshipinfo.def_readwrite("szShipName", &SQmShipInfo::szShipName, "UTF-8");
  sqmshipinfo.def_readwrite("dLength", &SQmShipInfo::dLength, "rule length L, m");
  sqmshipinfo.def_readwrite("dBreadth", &SQmShipInfo::dBreadth, "breadth B, m");
  sqmshipinfo.def_readwrite("dDepth", &SQmShipInfo::dDepth, "moulded depth D, m");
  sqmshipinfo.def_readwrite("dDraught", &SQmShipInfo::dDraught, "draught T, m");
  sqmshipinfo.def_readwrite("dBlockCoef", &SQmShipInfo::dBlockCoef, "block coefficient Cb");
  // Assigning here changes this number and nothing else; the binding does not add or remove bays.
  sqmshipinfo.def_readwrite("nBayCount", &SQmShipInfo::nBayCount,
                            "number of bays as counted by the structural operations");
  // Input, allowables and results lie side by side in this record, and the binding lets Python
  // write to each of them. A result that was overwritten by hand looks no different from a
  // calculated one.
  py::class_<SQmBayInfo> sqmbayinfo(m, "SQmBayInfo",
                                    "One bay: its input, its allowables and its bay-level results.");
  sqmbayinfo.def(py::init<>(), "A record at its defaults.");
  sqmbayinfo.def("init", &SQmBayInfo::Init,
                 "Resets the fields to their defaults (the kept fields keep their values).");
  AddCopy(sqmbayinfo);
  sqmbayinfo.def_readwrite("szBayName", &SQmBayInfo::szBayName, "UTF-8");
  sqmbayinfo.def_readwrite("dGM", &SQmBayInfo::dGM, "metacentric height, m");
  sqmbayinfo.def_readwrite("dBayPosX", &SQmBayInfo::dBayPosX, "longitudinal position, m");
  sqmbayinfo.def_readwrite("nServiceRoute", &SQmBayInfo::nServiceRoute, "service-route index");
  sqmbayinfo.def_readwrite("bOnDeck", &SQmBayInfo::bOnDeck, "true: deck bay; false: hold bay");
  // Units change within this record: the gaps are in mm while the base levels below are in m. A
  // gap of 25 mm is entered as 25.0 here but adds 0.025 to a level.
  sqmbayinfo.def_readwrite("dBottomGap", &SQmBayInfo::dBottomGap, "extra height under the bottom tier, mm");
  sqmbayinfo.def_readwrite("dTierGap", &SQmBayInfo::dTierGap, "gap below every tier, mm");
  sqmbayinfo.def_readwrite("dMaxLiftDisplacement", &SQmBayInfo::dMaxLiftDisplacement);
  sqmbayinfo.def_readwrite("dStackGap", &SQmBayInfo::dStackGap, "transverse gap between adjacent stacks, mm");
  // The deck level and the hold level are separate fields; bOnDeck tells which kind of bay the
  // record describes.
  sqmbayinfo.def_readwrite("dDeckBaseZ", &SQmBayInfo::dDeckBaseZ, "base level of deck stacks, m");
  sqmbayinfo.def_readwrite("dHoldBaseZ", &SQmBayInfo::dHoldBaseZ, "base level of hold stacks, m");
  // Springs in series add their flexibilities: a rod of 20 kN/mm on a support of 20 kN/mm acts
  // like one of 10. The value 0 is a marker for no support spring and must not be put into that
  // formula, where it would mean a support without stiffness.
  sqmbayinfo.def_readwrite("dLashSupportStiffness", &SQmBayInfo::dLashSupportStiffness,
                           "stiffness in series with every rod; 0: none");
  sqmbayinfo.def_readwrite("bSecondStage", &SQmBayInfo::bSecondStage,
                           "true: the second-stage lashing analysis runs");
  // Since the archive does not hold these three, a host that relies on them has to set them again
  // after loading.
  sqmbayinfo.def_readwrite("dExtra1", &SQmBayInfo::dExtra1, "host values, never stored in the archive");
  sqmbayinfo.def_readwrite("dExtra2", &SQmBayInfo::dExtra2, "host values, never stored in the archive");
  sqmbayinfo.def_readwrite("dExtra3", &SQmBayInfo::dExtra3, "host values, never stored in the archive");
  // For L = 300 m this is 135, the same rule as in rule_2015_get_ox.
  sqmbayinfo.def_readwrite("dRefX", &SQmBayInfo::dRefX, "longitudinal reference (0.45 L)");
  sqmbayinfo.def_readwrite("dRollAxisZ", &SQmBayInfo::dRollAxisZ, "height of the roll axis, m");
  sqmbayinfo.def_readwrite("nBayNo", &SQmBayInfo::nBayNo, "bay number");
  sqmbayinfo.def_readwrite("strBayText", &SQmBayInfo::strBayText);
  sqmbayinfo.def_readwrite("nTotalRows", &SQmBayInfo::nTotalRows);
  sqmbayinfo.def_readwrite("nTotalTiers", &SQmBayInfo::nTotalTiers);
  // The sense is inverted: one corner marked as lashed is enough to make it false for the whole
  // bay.
  sqmbayinfo.def_readwrite("bUnlashed", &SQmBayInfo::bUnlashed,
                           "true when no corner of the bay is marked lashed");
  sqmbayinfo.def_readwrite("bForward", &SQmBayInfo::bForward, "true when the bay lies in the forward region");
  // In mm, unlike the tier centres, which are in m: a centre of gravity at 12 m reads 12000 here.
  // Divide by 1000 before comparing the two.
  sqmbayinfo.def_readwrite("dCogX", &SQmBayInfo::dCogX, "centre of gravity of the bay's containers, mm");
  sqmbayinfo.def_readwrite("dCogY", &SQmBayInfo::dCogY, "centre of gravity of the bay's containers, mm");
  sqmbayinfo.def_readwrite("dCogZ", &SQmBayInfo::dCogZ, "centre of gravity of the bay's containers, mm");
  // Both angles are in degrees, while the functions of Python's math module expect radians.
  sqmbayinfo.def_readwrite("dRollAngle", &SQmBayInfo::dRollAngle, "degrees");
  sqmbayinfo.def_readwrite("dPitchAngle", &SQmBayInfo::dPitchAngle, "degrees");
  sqmbayinfo.def_readwrite("dRollPeriod", &SQmBayInfo::dRollPeriod, "s");
  sqmbayinfo.def_readwrite("dPitchPeriod", &SQmBayInfo::dPitchPeriod, "s");
  sqmbayinfo.def_readwrite("dTotalWeight", &SQmBayInfo::dTotalWeight, "t");
  sqmbayinfo.def_readwrite("dMeanUtilPercent", &SQmBayInfo::dMeanUtilPercent);
  // The four allowables can be set for each bay. Against the default of 250 kN, a lashing force of
  // 200 kN uses 0.8 of what is allowed.
  sqmbayinfo.def_readwrite("nAllowLashForce", &SQmBayInfo::nAllowLashForce, "kN, default 250");
  sqmbayinfo.def_readwrite("nAllowCornerLoad", &SQmBayInfo::nAllowCornerLoad, "kN, default 848");
  sqmbayinfo.def_readwrite("nAllowCornerLoadHigh", &SQmBayInfo::nAllowCornerLoadHigh, "kN, default 1100");
  sqmbayinfo.def_readwrite("nAllowShearForce", &SQmBayInfo::nAllowShearForce, "kN, default 150");
  sqmbayinfo.def_readwrite("dExtra4", &SQmBayInfo::dExtra4);
  sqmbayinfo.def_readwrite("dExtra5", &SQmBayInfo::dExtra5);
  // The count and the three arrays below are bound separately, so assigning a longer list does not
  // adjust nItemCount; the caller keeps them in step.
  sqmbayinfo.def_readwrite("nItemCount", &SQmBayInfo::nItemCount);
  // Containers converted by pybind11/stl.h are copied on reading. Appending to the list that
  // Python receives leaves the record as it was; change the list and assign it back as a whole.
  sqmbayinfo.def_readwrite("arrItemName", &SQmBayInfo::arrItemName);
  sqmbayinfo.def_readwrite("arrItemValue1", &SQmBayInfo::arrItemValue1);
  sqmbayinfo.def_readwrite("arrItemValue2", &SQmBayInfo::arrItemValue2);
  sqmbayinfo.def_readwrite("nExtraInt", &SQmBayInfo::nExtraInt);
  sqmbayinfo.def_readwrite("dExtra6", &SQmBayInfo::dExtra6);
  // Summarises the stack whose positions are described by SQmTierInfo records. Its fields mix
  // input, such as the bridge tier, with values derived from the loaded tiers.
  py::class_<SQmRowInfo> sqmrowinfo(m, "SQmRowInfo", "One stack (row) of a bay.");
  sqmrowinfo.def(py::init<>(), "A record at its defaults.");
  sqmrowinfo.def("init", &SQmRowInfo::Init,
                 "Resets the fields to their defaults (the kept fields keep their values).");
  AddCopy(sqmrowinfo);
  sqmrowinfo.def_readwrite("dBaseZ", &SQmRowInfo::dBaseZ, "level on which the lowest container stands, m");
  // Counted from one so that 0 can mean no bridge. A bridge at tier index 2 is stored as 3; code
  // that uses the value as an index has to subtract 1 after testing for 0.
  sqmrowinfo.def_readwrite("nBridgeTier", &SQmRowInfo::nBridgeTier,
                           "0: no lashing bridge; n > 0: bridge at tier index n - 1");
  sqmrowinfo.def_readwrite("dBridgeHeight", &SQmRowInfo::dBridgeHeight, "mm");
  sqmrowinfo.def_readwrite("nRowId", &SQmRowInfo::nRowId, "kept");
  sqmrowinfo.def_readwrite("strRowLabel", &SQmRowInfo::strRowLabel, "kept");
  // Ambiguous on its own, since 0 stands both for a stack loaded from tier 0 and for an empty one.
  // nEndTier decides: it is 0 only when nothing is loaded.
  sqmrowinfo.def_readwrite("nFirstTier", &SQmRowInfo::nFirstTier, "lowest loaded tier; 0 when none");
  // Forms a half-open range with nFirstTier. With tiers 1 to 4 loaded the fields are 1 and 5, so
  // range(1, 5) visits the span; for an empty stack both are 0 and the loop does not run.
  sqmrowinfo.def_readwrite("nEndTier", &SQmRowInfo::nEndTier,
                           "one past the highest loaded tier; 0 when none");
  sqmrowinfo.def_readwrite("bMixedLength", &SQmRowInfo::bMixedLength);
  sqmrowinfo.def_readwrite("dStackWeight", &SQmRowInfo::dStackWeight, "t");
  // init keeps this value but resets dMaxRatioLashed, so after init the unlashed ratio can still
  // be that of an earlier calculation.
  sqmrowinfo.def_readwrite("dMaxRatioUnlashed", &SQmRowInfo::dMaxRatioUnlashed, "kept");
  sqmrowinfo.def_readwrite("dMaxRatioLashed", &SQmRowInfo::dMaxRatioLashed);
  sqmrowinfo.def_readwrite("dBridgeInnerY", &SQmRowInfo::dBridgeInnerY, "mm");
  sqmrowinfo.def_readwrite("dBridgeOuterY", &SQmRowInfo::dBridgeOuterY, "mm");
  // Differs from dBaseZ in both unit and origin. A bridge at level 15 m with the roll axis at 12 m
  // is stored as (15 - 12) * 1000 = 3000; a bridge below the axis is negative.
  sqmrowinfo.def_readwrite("dBridgeZ", &SQmRowInfo::dBridgeZ, "mm, relative to the roll axis");
  sqmrowinfo.def_readwrite("dBridgeX", &SQmRowInfo::dBridgeX, "mm");
  // The remark concerns C++ assignment. The Python copy functions use the copy constructor, so the
  // two ways of copying should be looked at separately when this field matters.
  sqmrowinfo.def_readwrite("dRowExtra", &SQmRowInfo::dRowExtra, "stored value; not copied by assignment");
  // Holds the container placed in the position together with its place. The dimensions are copies
  // taken from the container type, so the record can be read without looking the type up.
  py::class_<SQmTierInfo> sqmtierinfo(m, "SQmTierInfo", "One container position (tier) of a stack.");
  sqmtierinfo.def(py::init<>(), "A record at its defaults.");
  sqmtierinfo.def("init", &SQmTierInfo::Init,
                  "Resets the fields to their defaults (the kept fields keep their values).");
  AddCopy(sqmtierinfo);
  // Assigning another index leaves the dimensions, racking stiffnesses and name of the former type
  // in the record; set_container_prop copies those of the new type.
  sqmtierinfo.def_readwrite("nContainerType", &SQmTierInfo::nContainerType,
                            "container-type index; default 14");
  // Zero is the marker for an empty position, not a light container. An unladen container has to
  // be entered with its own weight, say 2.3, or the position counts as not loaded.
  sqmtierinfo.def_readwrite("dWeight", &SQmTierInfo::dWeight, "t; 0 marks an empty position");
  // The same kind of index that get_wind_type returns.
  sqmtierinfo.def_readwrite("nWindRatio", &SQmTierInfo::nWindRatio, "wind-ratio index");
  sqmtierinfo.def_readwrite("strContainerName", &SQmTierInfo::strContainerName);
  sqmtierinfo.def_readwrite("dConWidth", &SQmTierInfo::dConWidth, "m");
  sqmtierinfo.def_readwrite("dConLength", &SQmTierInfo::dConLength, "m");
  sqmtierinfo.def_readwrite("dConHeight", &SQmTierInfo::dConHeight, "m");
  // In m, whereas the bay's dTierGap is in mm: a gap of 25 mm appears here as 0.025. init does not
  // clear it.
  sqmtierinfo.def_readwrite("dGapBelowTier", &SQmTierInfo::dGapBelowTier, "m; kept");
  sqmtierinfo.def_readwrite("dGapBelowStack", &SQmTierInfo::dGapBelowStack, "m");
  sqmtierinfo.def_readwrite("dRackStiffness1", &SQmTierInfo::dRackStiffness1);
  sqmtierinfo.def_readwrite("dRackStiffness2", &SQmTierInfo::dRackStiffness2);
  sqmtierinfo.def_readwrite("nLashState", &SQmTierInfo::nLashState);
  sqmtierinfo.def_readwrite("nTierId", &SQmTierInfo::nTierId, "kept");
  sqmtierinfo.def_readwrite("strTierLabel", &SQmTierInfo::strTierLabel, "kept");
  sqmtierinfo.def_readwrite("bTierFlag", &SQmTierInfo::bTierFlag, "kept");
  sqmtierinfo.def_readwrite("dCenterX", &SQmTierInfo::dCenterX, "m");
  sqmtierinfo.def_readwrite("dCenterY", &SQmTierInfo::dCenterY, "m");
  // Measured from the roll axis, so a container whose centre is below the axis has a negative
  // value. Adding the bay's dRollAxisZ, also in m, leads back to the absolute level.
  sqmtierinfo.def_readwrite("dCenterZ", &SQmTierInfo::dCenterZ, "m, relative to the roll axis");
  sqmtierinfo.def_readwrite("bHighCornerLoad", &SQmTierInfo::bHighCornerLoad);
  sqmtierinfo.def_readwrite("nTierExtra1", &SQmTierInfo::nTierExtra1);
  sqmtierinfo.def_readwrite("nTierExtra2", &SQmTierInfo::nTierExtra2);
  sqmtierinfo.def_readwrite("nLegacyWindFlag", &SQmTierInfo::nLegacyWindFlag,
                            "kept; filled only from archives before version 11");
  // Points are in mm while the tier's centre fields are in m, so a factor of 1000 lies between the
  // two records.
  py::class_<SQmPointInfo> sqmpointinfo(m, "SQmPointInfo",
                                        "One point of a tier (a corner or the centre), mm.");
  sqmpointinfo.def(py::init<>(), "A record at its defaults.");
  sqmpointinfo.def("init", &SQmPointInfo::Init,
                   "Resets the fields to their defaults (the kept fields keep their values).");
  AddCopy(sqmpointinfo);
  sqmpointinfo.def_readwrite("dX", &SQmPointInfo::dX);
  sqmpointinfo.def_readwrite("dY", &SQmPointInfo::dY);
  sqmpointinfo.def_readwrite("dZ", &SQmPointInfo::dZ);
  // Serves as a factor in averages, so a point with 0 does not contribute. With weights 1, 1, 0
  // and 0 the mean of four corners is that of the first two.
  sqmpointinfo.def_readwrite("dW", &SQmPointInfo::dW,
                             "weight in averaging; 1.0 marks a corner reached by a lashing");
  // This class has no init method; to reset a rod, make a new one. Its fields carry the names they
  // have in SQmLashInfo, so that compare_lashing_rod can set the two side by side.
  py::class_<STavoLashData> stavolashdata(m, "STavoLashData",
                                          "A lashing rod as the host describes it for comparison with a "
                                          "corner's lashing: the first twelve fields of SQmLashInfo.");
  // The first of two constructors: called without arguments, the class uses this one, as pybind11
  // tries overloads in the order of registration. The form with keywords is added near the end of
  // this function.
  stavolashdata.def(py::init<>(), "A record at its defaults.");
  AddCopy(stavolashdata);
  stavolashdata.def_readwrite("nLashKind", &STavoLashData::nLashKind);
  stavolashdata.def_readwrite("bLashA", &STavoLashData::bLashA);
  stavolashdata.def_readwrite("bLashB", &STavoLashData::bLashB);
  stavolashdata.def_readwrite("bLashC", &STavoLashData::bLashC);
  stavolashdata.def_readwrite("bLashD", &STavoLashData::bLashD);
  stavolashdata.def_readwrite("dRodE", &STavoLashData::dRodE);
  stavolashdata.def_readwrite("dRodArea", &STavoLashData::dRodArea);
  stavolashdata.def_readwrite("dRodDiameter", &STavoLashData::dRodDiameter);
  stavolashdata.def_readwrite("dUpperLength", &STavoLashData::dUpperLength);
  stavolashdata.def_readwrite("dLowerLength", &STavoLashData::dLowerLength);
  stavolashdata.def_readwrite("dUpperAngle", &STavoLashData::dUpperAngle);
  stavolashdata.def_readwrite("dLowerAngle", &STavoLashData::dLowerAngle);
  // Combines the description of the rods with what was calculated for them. Upper and lower
  // lashing have their own length, angle, stiffness and end forces, so one corner can hold both.
  py::class_<SQmLashInfo> sqmlashinfo(m, "SQmLashInfo", "The lashing at one container corner.");
  sqmlashinfo.def(py::init<>(), "A record at its defaults.");
  sqmlashinfo.def("init", &SQmLashInfo::Init,
                  "Resets the fields to their defaults (the kept fields keep their values).");
  AddCopy(sqmlashinfo);
  // Only 2 and -1 are special, so 0 means a lashing over one tier and not the absence of one. Test
  // for -1 to find out whether a corner has no lashing.
  sqmlashinfo.def_readwrite("nLashKind", &SQmLashInfo::nLashKind,
                            "2: long lashing over two tiers; -1: none; else one tier");
  sqmlashinfo.def_readwrite("bLashA", &SQmLashInfo::bLashA);
  sqmlashinfo.def_readwrite("bLashB", &SQmLashInfo::bLashB);
  sqmlashinfo.def_readwrite("bLashC", &SQmLashInfo::bLashC);
  sqmlashinfo.def_readwrite("bLashD", &SQmLashInfo::bLashD);
  sqmlashinfo.def_readwrite("dRodE", &SQmLashInfo::dRodE);
  sqmlashinfo.def_readwrite("dRodArea", &SQmLashInfo::dRodArea);
  sqmlashinfo.def_readwrite("dRodDiameter", &SQmLashInfo::dRodDiameter);
  sqmlashinfo.def_readwrite("dUpperLength", &SQmLashInfo::dUpperLength, "mm");
  sqmlashinfo.def_readwrite("dLowerLength", &SQmLashInfo::dLowerLength, "mm");
  // Measured from the horizontal: a steeper rod has a larger angle, less horizontal and more
  // vertical stiffness. At 45 degrees the two are equal.
  sqmlashinfo.def_readwrite("dUpperAngle", &SQmLashInfo::dUpperAngle, "degrees");
  sqmlashinfo.def_readwrite("dLowerAngle", &SQmLashInfo::dLowerAngle, "degrees");
  sqmlashinfo.def_readwrite("dLashValue1", &SQmLashInfo::dLashValue1, "default 700");
  sqmlashinfo.def_readwrite("dLashValue2", &SQmLashInfo::dLashValue2);
  sqmlashinfo.def_readwrite("dLashValue3", &SQmLashInfo::dLashValue3);
  sqmlashinfo.def_readwrite("dLashValue4", &SQmLashInfo::dLashValue4, "default 700");
  sqmlashinfo.def_readwrite("dLashValue5", &SQmLashInfo::dLashValue5);
  sqmlashinfo.def_readwrite("dLashValue6", &SQmLashInfo::dLashValue6);
  sqmlashinfo.def_readwrite("nCornerId", &SQmLashInfo::nCornerId, "kept");
  // In series with the bay's dLashSupportStiffness, if that is not 0, a rod acts softer than its
  // own E A / L suggests.
  sqmlashinfo.def_readwrite("dKhUpper", &SQmLashInfo::dKhUpper, "kN/mm");
  sqmlashinfo.def_readwrite("dKhLower", &SQmLashInfo::dKhLower, "kN/mm");
  // End2 is listed before End1 here, while other groups begin with End1. Take the end from the
  // field name, not from its position in the list.
  sqmlashinfo.def_readwrite("dUpperForceEnd2", &SQmLashInfo::dUpperForceEnd2);
  sqmlashinfo.def_readwrite("dUpperForceEnd1", &SQmLashInfo::dUpperForceEnd1);
  sqmlashinfo.def_readwrite("dLowerForceEnd2", &SQmLashInfo::dLowerForceEnd2);
  sqmlashinfo.def_readwrite("dLowerForceEnd1", &SQmLashInfo::dLowerForceEnd1);
  // Neither the archive nor C++ assignment carries this flag, so it has to be set again on a
  // record obtained in either way.
  sqmlashinfo.def_readwrite("bLashExtra", &SQmLashInfo::bLashExtra, "not stored, not copied by assignment");
  // Arrays and scalars behave differently here. An array read from the record is a live view that
  // shows later changes; a number such as nCaseShear is a copy and keeps the value it had when it
  // was read.
  py::class_<SQmOutputInfo> sqmoutputinfo(m, "SQmOutputInfo", "All results of one tier, per load-case slot.");
  sqmoutputinfo.def(py::init<>(), "A record at its defaults.");
  sqmoutputinfo.def("init", &SQmOutputInfo::Init,
                    "Resets the fields to their defaults (the kept fields keep their values).");
  AddCopy(sqmoutputinfo);
  // The same index means the same load case in each of these arrays, so values of one case can be
  // combined across them. The TOTAL slot follows the last case: a sum or maximum over the whole
  // array mixes it with the single cases, so slice it off first.
  AddCaseArray(sqmoutputinfo, "arrAccX", &SQmOutputInfo::arrAccX);
  AddCaseArray(sqmoutputinfo, "arrAccY", &SQmOutputInfo::arrAccY);
  AddCaseArray(sqmoutputinfo, "arrAccZ", &SQmOutputInfo::arrAccZ);
  AddCaseArray(sqmoutputinfo, "arrWindForceSigned", &SQmOutputInfo::arrWindForceSigned);
  AddCaseArray(sqmoutputinfo, "arrRackingForce", &SQmOutputInfo::arrRackingForce);
  AddCaseArray(sqmoutputinfo, "arrShearForce", &SQmOutputInfo::arrShearForce);
  AddCaseArray(sqmoutputinfo, "arrCornerLoadBottom", &SQmOutputInfo::arrCornerLoadBottom);
  AddCaseArray(sqmoutputinfo, "arrCornerLoadTop", &SQmOutputInfo::arrCornerLoadTop);
  AddCaseArray(sqmoutputinfo, "arrLiftingForce", &SQmOutputInfo::arrLiftingForce);
  // From here the results are split by container end. Both ends have arrays of their own, in
  // contrast to the arrays above, which have no end in their names.
  AddCaseArray(sqmoutputinfo, "arrRackingForceEnd2", &SQmOutputInfo::arrRackingForceEnd2);
  AddCaseArray(sqmoutputinfo, "arrRackingForceEnd1", &SQmOutputInfo::arrRackingForceEnd1);
  AddCaseArray(sqmoutputinfo, "arrShearForceEnd2", &SQmOutputInfo::arrShearForceEnd2);
  AddCaseArray(sqmoutputinfo, "arrShearForceEnd1", &SQmOutputInfo::arrShearForceEnd1);
  AddCaseArray(sqmoutputinfo, "arrCornerLoadTopEnd2", &SQmOutputInfo::arrCornerLoadTopEnd2);
  AddCaseArray(sqmoutputinfo, "arrCornerLoadBottomEnd2", &SQmOutputInfo::arrCornerLoadBottomEnd2);
  AddCaseArray(sqmoutputinfo, "arrCornerLoadTopEnd1", &SQmOutputInfo::arrCornerLoadTopEnd1);
  AddCaseArray(sqmoutputinfo, "arrCornerLoadBottomEnd1", &SQmOutputInfo::arrCornerLoadBottomEnd1);
  AddCaseArray(sqmoutputinfo, "arrLiftingForceEnd2", &SQmOutputInfo::arrLiftingForceEnd2);
  AddCaseArray(sqmoutputinfo, "arrLiftingForceEnd1", &SQmOutputInfo::arrLiftingForceEnd1);
  AddCaseArray(sqmoutputinfo, "arrUpperLashForceEnd1", &SQmOutputInfo::arrUpperLashForceEnd1);
  AddCaseArray(sqmoutputinfo, "arrLowerLashForceEnd1", &SQmOutputInfo::arrLowerLashForceEnd1);
  AddCaseArray(sqmoutputinfo, "arrUpperLashForceEnd2", &SQmOutputInfo::arrUpperLashForceEnd2);
  AddCaseArray(sqmoutputinfo, "arrLowerLashForceEnd2", &SQmOutputInfo::arrLowerLashForceEnd2);
  // Plain scalar fields, bound without AddCaseArray: they hold one value for the tier and not one
  // for each load case.
  sqmoutputinfo.def_readwrite("bOutFlag1", &SQmOutputInfo::bOutFlag1);
  sqmoutputinfo.def_readwrite("bOutFlag2", &SQmOutputInfo::bOutFlag2);
  sqmoutputinfo.def_readwrite("nCaseRacking", &SQmOutputInfo::nCaseRacking);
  sqmoutputinfo.def_readwrite("nCaseShear", &SQmOutputInfo::nCaseShear);
  sqmoutputinfo.def_readwrite("nCaseCornerLoadBottom", &SQmOutputInfo::nCaseCornerLoadBottom);
  sqmoutputinfo.def_readwrite("nCaseCornerLoadTop", &SQmOutputInfo::nCaseCornerLoadTop);
  sqmoutputinfo.def_readwrite("nCaseLifting", &SQmOutputInfo::nCaseLifting);
  sqmoutputinfo.def_readwrite("nWorstUnlashed", &SQmOutputInfo::nWorstUnlashed);
  sqmoutputinfo.def_readwrite("nCaseRackingEnd2", &SQmOutputInfo::nCaseRackingEnd2);
  sqmoutputinfo.def_readwrite("nCaseShearEnd2", &SQmOutputInfo::nCaseShearEnd2);
  sqmoutputinfo.def_readwrite("nCaseCornerLoadBottomEnd2", &SQmOutputInfo::nCaseCornerLoadBottomEnd2);
  sqmoutputinfo.def_readwrite("nCaseCornerLoadTopEnd2", &SQmOutputInfo::nCaseCornerLoadTopEnd2);
  sqmoutputinfo.def_readwrite("nCaseLiftingEnd2", &SQmOutputInfo::nCaseLiftingEnd2);
  sqmoutputinfo.def_readwrite("nCaseUpperLashEnd2", &SQmOutputInfo::nCaseUpperLashEnd2);
  sqmoutputinfo.def_readwrite("nCaseLowerLashEnd2", &SQmOutputInfo::nCaseLowerLashEnd2);
  sqmoutputinfo.def_readwrite("nCaseRackingEnd1", &SQmOutputInfo::nCaseRackingEnd1);
  sqmoutputinfo.def_readwrite("nCaseShearEnd1", &SQmOutputInfo::nCaseShearEnd1);
  sqmoutputinfo.def_readwrite("nCaseCornerLoadBottomEnd1", &SQmOutputInfo::nCaseCornerLoadBottomEnd1);
  sqmoutputinfo.def_readwrite("nCaseCornerLoadTopEnd1", &SQmOutputInfo::nCaseCornerLoadTopEnd1);
  sqmoutputinfo.def_readwrite("nCaseLiftingEnd1", &SQmOutputInfo::nCaseLiftingEnd1);
  sqmoutputinfo.def_readwrite("nCaseUpperLashEnd1", &SQmOutputInfo::nCaseUpperLashEnd1);
  sqmoutputinfo.def_readwrite("nCaseLowerLashEnd1", &SQmOutputInfo::nCaseLowerLashEnd1);
  sqmoutputinfo.def_readwrite("nWorstEnd2", &SQmOutputInfo::nWorstEnd2);
  sqmoutputinfo.def_readwrite("nWorstEnd1", &SQmOutputInfo::nWorstEnd1);
  // The maxima for the tier, kept apart for the unlashed condition, the two ends and the lashed
  // condition. An unlashed ratio says nothing about whether the lashed stack passes.
  sqmoutputinfo.def_readwrite("dMaxRatioUnlashed", &SQmOutputInfo::dMaxRatioUnlashed);
  sqmoutputinfo.def_readwrite("dMaxRatioEnd2", &SQmOutputInfo::dMaxRatioEnd2);
  sqmoutputinfo.def_readwrite("dMaxRatioEnd1", &SQmOutputInfo::dMaxRatioEnd1);
  // The figure behind is_success_lashed_condition, which accepts up to and including 1.0: a tier
  // at 1.0 passes and one at 1.01 fails its whole row.
  sqmoutputinfo.def_readwrite("dMaxRatioLashed", &SQmOutputInfo::dMaxRatioLashed);
  sqmoutputinfo.def_readwrite("dLeastExcessRatio", &SQmOutputInfo::dLeastExcessRatio);
  // Ratios use the same slots as the forces, so slot 4 here belongs to slot 4 of arrRackingForce.
  // A value of 0.8 leaves a fifth of the allowable unused.
  AddCaseArray(sqmoutputinfo, "arrRackingRatio", &SQmOutputInfo::arrRackingRatio);
  AddCaseArray(sqmoutputinfo, "arrShearRatio", &SQmOutputInfo::arrShearRatio);
  AddCaseArray(sqmoutputinfo, "arrCornerLoadBottomRatio", &SQmOutputInfo::arrCornerLoadBottomRatio);
  AddCaseArray(sqmoutputinfo, "arrCornerLoadTopRatio", &SQmOutputInfo::arrCornerLoadTopRatio);
  AddCaseArray(sqmoutputinfo, "arrLiftingRatio", &SQmOutputInfo::arrLiftingRatio);
  AddCaseArray(sqmoutputinfo, "arrRackingRatioEnd2", &SQmOutputInfo::arrRackingRatioEnd2);
  AddCaseArray(sqmoutputinfo, "arrShearRatioEnd2", &SQmOutputInfo::arrShearRatioEnd2);
  AddCaseArray(sqmoutputinfo, "arrCornerLoadBottomRatioEnd2", &SQmOutputInfo::arrCornerLoadBottomRatioEnd2);
  AddCaseArray(sqmoutputinfo, "arrCornerLoadTopRatioEnd2", &SQmOutputInfo::arrCornerLoadTopRatioEnd2);
  AddCaseArray(sqmoutputinfo, "arrLiftingRatioEnd2", &SQmOutputInfo::arrLiftingRatioEnd2);
  AddCaseArray(sqmoutputinfo, "arrRackingRatioEnd1", &SQmOutputInfo::arrRackingRatioEnd1);
  AddCaseArray(sqmoutputinfo, "arrShearRatioEnd1", &SQmOutputInfo::arrShearRatioEnd1);
  AddCaseArray(sqmoutputinfo, "arrCornerLoadBottomRatioEnd1", &SQmOutputInfo::arrCornerLoadBottomRatioEnd1);
  AddCaseArray(sqmoutputinfo, "arrCornerLoadTopRatioEnd1", &SQmOutputInfo::arrCornerLoadTopRatioEnd1);
  AddCaseArray(sqmoutputinfo, "arrLiftingRatioEnd1", &SQmOutputInfo::arrLiftingRatioEnd1);
  AddCaseArray(sqmoutputinfo, "arrUpperLashRatioEnd1", &SQmOutputInfo::arrUpperLashRatioEnd1);
  AddCaseArray(sqmoutputinfo, "arrLowerLashRatioEnd1", &SQmOutputInfo::arrLowerLashRatioEnd1);
  AddCaseArray(sqmoutputinfo, "arrUpperLashRatioEnd2", &SQmOutputInfo::arrUpperLashRatioEnd2);
  AddCaseArray(sqmoutputinfo, "arrLowerLashRatioEnd2", &SQmOutputInfo::arrLowerLashRatioEnd2);
  // Inertia, wind and shear contributions, stored in the same slots as the results above, so that
  // the make-up of a single case can be followed.
  AddCaseArray(sqmoutputinfo, "arrTransverseInertiaForce", &SQmOutputInfo::arrTransverseInertiaForce);
  AddCaseArray(sqmoutputinfo, "arrVerticalForce", &SQmOutputInfo::arrVerticalForce);
  AddCaseArray(sqmoutputinfo, "arrLongitudinalInertiaForce", &SQmOutputInfo::arrLongitudinalInertiaForce);
  AddCaseArray(sqmoutputinfo, "arrWindForce", &SQmOutputInfo::arrWindForce);
  AddCaseArray(sqmoutputinfo, "arrTransverseForce", &SQmOutputInfo::arrTransverseForce);
  AddCaseArray(sqmoutputinfo, "arrLongitudinalTopForce", &SQmOutputInfo::arrLongitudinalTopForce);
  AddCaseArray(sqmoutputinfo, "arrTransverseShear", &SQmOutputInfo::arrTransverseShear);
  AddCaseArray(sqmoutputinfo, "arrLongitudinalForce", &SQmOutputInfo::arrLongitudinalForce);
  AddCaseArray(sqmoutputinfo, "arrReserved", &SQmOutputInfo::arrReserved);
  AddCaseArray(sqmoutputinfo, "arrTransverseShearEnd2", &SQmOutputInfo::arrTransverseShearEnd2);
  AddCaseArray(sqmoutputinfo, "arrTransverseShearEnd1", &SQmOutputInfo::arrTransverseShearEnd1);
  // Horizontal and vertical parts of the lashing forces are separate arrays. For a rod at 60
  // degrees from the horizontal with a force of 100 kN they would be 50 and about 86.6 kN.
  AddCaseArray(sqmoutputinfo, "arrUpperLashHorizontalEnd2", &SQmOutputInfo::arrUpperLashHorizontalEnd2);
  AddCaseArray(sqmoutputinfo, "arrUpperLashHorizontalEnd1", &SQmOutputInfo::arrUpperLashHorizontalEnd1);
  AddCaseArray(sqmoutputinfo, "arrUpperLashVerticalEnd1", &SQmOutputInfo::arrUpperLashVerticalEnd1);
  AddCaseArray(sqmoutputinfo, "arrUpperLashVerticalEnd2", &SQmOutputInfo::arrUpperLashVerticalEnd2);
  AddCaseArray(sqmoutputinfo, "arrLowerLashHorizontalEnd2", &SQmOutputInfo::arrLowerLashHorizontalEnd2);
  AddCaseArray(sqmoutputinfo, "arrLowerLashHorizontalEnd1", &SQmOutputInfo::arrLowerLashHorizontalEnd1);
  AddCaseArray(sqmoutputinfo, "arrLowerLashVerticalEnd1", &SQmOutputInfo::arrLowerLashVerticalEnd1);
  AddCaseArray(sqmoutputinfo, "arrLowerLashVerticalEnd2", &SQmOutputInfo::arrLowerLashVerticalEnd2);
  AddCaseArray(sqmoutputinfo, "arrLiftingReliefEnd1", &SQmOutputInfo::arrLiftingReliefEnd1);
  AddCaseArray(sqmoutputinfo, "arrLiftingReliefEnd2", &SQmOutputInfo::arrLiftingReliefEnd2);
  // Second constructor, which fills a rod in one expression. kw_only refuses positional arguments:
  // with twelve numbers in a row, swapped lengths and angles would otherwise go unnoticed.
  stavolashdata.def(
      py::init([](int kind, int a, int b, int c, int d, double e, double area, double diameter,
                  double upperLength, double lowerLength, double upperAngle, double lowerAngle) {
        // Each of the twelve fields is overwritten below, so a keyword left out gives the default
        // of its argument, 0, whatever the record's own default is. For nLashKind that 0 means a
        // one-tier lashing, so pass -1 for none.
        STavoLashData rod;
        rod.nLashKind = kind;
        // The flags are ints; Python's True and False are accepted and become 1 and 0.
        rod.bLashA = a;
        rod.bLashB = b;
        rod.bLashC = c;
        rod.bLashD = d;
        rod.dRodE = e;
        rod.dRodArea = area;
        rod.dRodDiameter = diameter;
        rod.dUpperLength = upperLength;
        rod.dLowerLength = lowerLength;
        rod.dUpperAngle = upperAngle;
        rod.dLowerAngle = lowerAngle;
        return rod;
      }),
      py::kw_only(), py::arg("nLashKind") = 0, py::arg("bLashA") = 0, py::arg("bLashB") = 0,
      py::arg("bLashC") = 0, py::arg("bLashD") = 0, py::arg("dRodE") = 0.0, py::arg("dRodArea") = 0.0,
      py::arg("dRodDiameter") = 0.0, py::arg("dUpperLength") = 0.0, py::arg("dLowerLength") = 0.0,
      py::arg("dUpperAngle") = 0.0, py::arg("dLowerAngle") = 0.0, "A rod given by its fields.");
  // Equality is exact, without tolerance: 0.1 + 0.2 does not match 0.3, so copy lengths and angles
  // from the record instead of computing them again. Keywords left out of the rod are compared as
  // 0, while two rods that differ in dRodArea alone count as equal. The method is bound directly,
  // without Run, so it takes no model lock.
  sqmlashinfo.def(
      "compare_lashing_rod", &SQmLashInfo::CompareLashingRod, py::arg("rod"),
      "True when kind, the four flags, modulus, diameter, both lengths and both angles equal those "
      "of rod exactly (CompareLashingRod); the area is not compared.");
}

}  // namespace tavo_python
