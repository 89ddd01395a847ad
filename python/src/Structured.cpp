// The structured interface: the model's records read and written by level
// (ship, bay, row, tier, point, lashing), and the result queries that read
// single results of a tier by load-case slot.
#include <TavoCalcAPI/TavoCalcAPI.h>
#include <pybind11/stl.h>

#include <string>
#include <tuple>

#include "Bindings.h"

namespace tavo_python {

namespace {

namespace S = TavoInterface::Ship;
namespace O = TavoInterface::Output;

// Registers the functions that work on the whole ship or on one bay. They share a pattern: a
// lambda takes plain Python arguments, converts indices and counts with Unsigned, then makes the
// API call inside Run and passes on its result. A new function at this level should keep that
// order, so that the call itself works only with converted values.
void BindShipLevel(py::module_& m) {
  m.def(
      "get_cnt_of_bay", [] { return Run([] { return S::GetCntOfBay(); }); }, "Number of bays of the model.");
  m.def(
      "get_cnt_of_total_row",
      [](long long bay) {
        // The parameter is long long because pybind11 refuses a negative number for an unsigned
        // parameter with a general TypeError. This way -1 still gets as far as Unsigned, together
        // with the label that tells which argument it was.
        const unsigned int b = Unsigned(bay, "bay index");
        return Run([=] { return S::GetCntOfTotalRow(b); });
      },
      py::arg("bay"), "nTotalRows of the bay.");
  m.def(
      "get_cnt_of_total_tier",
      [](long long bay) {
        const unsigned int b = Unsigned(bay, "bay index");
        return Run([=] { return S::GetCntOfTotalTier(b); });
      },
      py::arg("bay"), "nTotalTiers of the bay.");
  m.def(
      "set_cnt_of_total_row",
      [](long long bay, long long count) {
        // Both values are converted before Run is entered, so an exception from either conversion
        // leaves the model untouched. Each has its own label because two numbers of the same type
        // are easily swapped by the caller.
        const unsigned int b = Unsigned(bay, "bay index");
        const unsigned int n = Unsigned(count, "row count");
        Run([=] { S::SetCntOfTotalRow(b, n); });
      },
      py::arg("bay"), py::arg("count"), "Sets nTotalRows of the bay.");
  m.def(
      "set_cnt_of_total_tier",
      [](long long bay, long long count) {
        const unsigned int b = Unsigned(bay, "bay index");
        const unsigned int n = Unsigned(count, "tier count");
        Run([=] { S::SetCntOfTotalTier(b, n); });
      },
      py::arg("bay"), py::arg("count"), "Sets nTotalTiers of the bay.");
  // The record is constructed as a value inside Run, so Python gets an object of its own. Changing
  // a field of it does not change the model until the record goes back through set_ship_info.
  m.def(
      "get_ship_info", [] { return Run([] { return SQmShipInfo(S::GetInfo()); }); },
      "A copy of the ship record (Ship::GetInfo).");
  // The capture copies the record behind the reference, so the lambda given to Run holds its own
  // copy. The other record setters get the same effect from [=].
  m.def(
      "set_ship_info", [](const SQmShipInfo& in) { Run([in] { S::SetInfo(in); }); }, py::arg("info"),
      "Copies every field of the ship record, nBayCount included (Ship::SetInfo).");
  m.def(
      "get_bay_info",
      [](long long bay) {
        const unsigned int b = Unsigned(bay, "bay index");
        return Run([=] { return SQmBayInfo(S::GetBayInfo(b)); });
      },
      py::arg("bay"), "A copy of the bay record (Ship::GetBayInfo).");
  m.def(
      "set_bay_info",
      [](long long bay, const SQmBayInfo& in) {
        const unsigned int b = Unsigned(bay, "bay index");
        return Run([=] { return S::SetBayInfo(b, in); });
      },
      py::arg("bay"), py::arg("info"), "Assigns the bay record (Ship::SetBayInfo).");
  // Since the copy goes to the end, the indices of the existing bays stay valid: with nBayCount 3
  // the call makes it 4 and moves none of the three.
  m.def(
      "copy_and_add_bay",
      [](long long bay) {
        const unsigned int b = Unsigned(bay, "bay index");
        Run([=] { S::CopyAndAddBay(b); });
      },
      py::arg("bay"), "Appends a deep copy of the bay; nBayCount grows by 1.");
  // A result of 0 has two meanings: the only bay was removed, or there was none to remove. A
  // caller who must tell them apart reads get_cnt_of_bay first.
  m.def(
      "remove_bay_at",
      [](long long bay) {
        const unsigned int b = Unsigned(bay, "bay index");
        return Run([=] { return S::RemoveBayAt(b); });
      },
      py::arg("bay"), "Removes the bay; returns the number of bays left (0, nothing changed, for no bays).");
}

// Registers access to the records below the bay, from row to lashing, each level adding one index
// to the address. pybind11 pairs py::arg names with lambda parameters by position, so both lists
// must keep the same order; swapping "bay" and "row" in one of them would still compile but
// misdirect keyword calls.
void BindBayToLashLevels(py::module_& m) {
  m.def(
      "get_row_info",
      [](long long bay, long long row) {
        const unsigned int b = Unsigned(bay, "bay index");
        const unsigned int r = Unsigned(row, "row index");
        return Run([=] { return SQmRowInfo(TavoInterface::Bay::GetRowInfo(b, r)); });
      },
      py::arg("bay"), py::arg("row"), "A copy of the row (stack) record (Bay::GetRowInfo).");
  m.def(
      "set_row_info",
      [](long long bay, long long row, const SQmRowInfo& in) {
        const unsigned int b = Unsigned(bay, "bay index");
        const unsigned int r = Unsigned(row, "row index");
        return Run([=] { return TavoInterface::Bay::SetRowInfo(b, r, in); });
      },
      py::arg("bay"), py::arg("row"), py::arg("info"), "Assigns the row record (Bay::SetRowInfo).");
  // Called directly, without Run or Unsigned: the number is worked out from n and r alone, so the
  // first argument is a row count and not a bay index.
  m.def(
      "get_con_stack_id", [](int n, int r) { return TavoInterface::Bay::GetConStackID(n, r); }, py::arg("n"),
      py::arg("r"), "Stack number of row index r in a bay of n rows.");
  // From here on indices are plain int and go to the API unchanged, with no Unsigned step.
  m.def(
      "get_cnt_of_tier",
      [](int bay, int row) { return Run([=] { return TavoInterface::Row::GetCntOfTier(bay, row); }); },
      py::arg("bay"), py::arg("row"), "Number of tiers of the row.");
  m.def(
      "get_tier_info",
      [](int bay, int row, int tier) {
        return Run([=] { return SQmTierInfo(TavoInterface::Row::GetTierInfo(bay, row, tier)); });
      },
      py::arg("bay"), py::arg("row"), py::arg("tier"), "A copy of the tier record (Row::GetTierInfo).");
  // Because nothing is placed anew, a size changed in info brings no recomputed positions with it;
  // points are written with the point setters below.
  m.def(
      "set_tier_info",
      [](int bay, int row, int tier, const SQmTierInfo& in) {
        return Run([=] { return TavoInterface::Row::SetTierInfo(bay, row, tier, in); });
      },
      py::arg("bay"), py::arg("row"), py::arg("tier"), py::arg("info"),
      "Assigns the whole tier record; takes no catalogue data, places nothing anew (Row::SetTierInfo).");
  m.def(
      "get_output_info",
      [](int bay, int row, int tier) {
        return Run([=] { return SQmOutputInfo(O::GetOutputInfo(bay, row, tier)); });
      },
      py::arg("bay"), py::arg("row"), py::arg("tier"),
      "A copy of the tier's results (Output::GetOutputInfo).");
  m.def(
      "set_output_info",
      [](int bay, int row, int tier, const SQmOutputInfo& in) {
        Run([=] { O::SetOutputInfo(bay, row, tier, in); });
      },
      py::arg("bay"), py::arg("row"), py::arg("tier"), py::arg("info"), "Assigns the tier's results.");
  m.def(
      "get_corner_point_info",
      [](int bay, int row, int tier, int corner) {
        return Run(
            [=] { return SQmPointInfo(TavoInterface::Geom::GetCornerPointInfo(bay, row, tier, corner)); });
      },
      py::arg("bay"), py::arg("row"), py::arg("tier"), py::arg("corner"),
      "A copy of corner 0..3's point, mm.");
  m.def(
      "set_corner_point_info",
      [](int bay, int row, int tier, int corner, const SQmPointInfo& in) {
        Run([=] { TavoInterface::Geom::SetCornerPointInfo(bay, row, tier, corner, in); });
      },
      py::arg("bay"), py::arg("row"), py::arg("tier"), py::arg("corner"), py::arg("info"),
      "Assigns corner 0..3's point, mm.");
  m.def(
      "get_center_point_info",
      [](int bay, int row, int tier) {
        return Run([=] { return SQmPointInfo(TavoInterface::Geom::GetCenterPointInfo(bay, row, tier)); });
      },
      py::arg("bay"), py::arg("row"), py::arg("tier"), "A copy of the tier's centre point, mm.");
  m.def(
      "set_center_point_info",
      [](int bay, int row, int tier, const SQmPointInfo& in) {
        Run([=] { TavoInterface::Geom::SetCenterPointInfo(bay, row, tier, in); });
      },
      py::arg("bay"), py::arg("row"), py::arg("tier"), py::arg("info"),
      "Assigns the tier's centre point, mm.");
  m.def(
      "get_lash_info",
      [](int bay, int row, int tier, int corner) {
        return Run([=] { return SQmLashInfo(TavoInterface::Lash::GetLashInfo(bay, row, tier, corner)); });
      },
      py::arg("bay"), py::arg("row"), py::arg("tier"), py::arg("corner"),
      "A copy of the lashing record of corner 0..3 (Lash::GetLashInfo).");
  // As bLashExtra is left out, a record that is read, changed and written back does not carry a
  // new value of that field into the model.
  m.def(
      "set_lash_info",
      [](int bay, int row, int tier, int corner, const SQmLashInfo& in) {
        Run([=] { TavoInterface::Lash::SetLashInfo(bay, row, tier, corner, in); });
      },
      py::arg("bay"), py::arg("row"), py::arg("tier"), py::arg("corner"), py::arg("info"),
      "Assigns every field of the lashing record but bLashExtra (Lash::SetLashInfo).");
}

// Registers the result queries. They return single numbers instead of a whole SQmOutputInfo, and
// turn the API's output parameters into Python tuples.
void BindQueries(py::module_& m) {
  m.def(
      "return_value",
      [](int bay, int row, int tier, int type, int index) {
        // The type arrives as an int and is cast to the API's enum without a check here. Index 24
        // is the last slot and 25 already gives 0.0, so a zero alone does not prove that a result
        // is zero.
        return Run(
            [=] { return O::Return_Value(bay, row, tier, static_cast<O::E_SPECTRUM_TYPE>(type), index); });
      },
      py::arg("bay"), py::arg("row"), py::arg("tier"), py::arg("type"), py::arg("index"),
      "One force or acceleration of the tier (SpectrumType) at load-case slot index; SPEC_WEIGHT gives the "
      "container weight, t. A slot outside 0..24 gives 0.0.");
  m.def(
      "return_lashing_value",
      [](int bay, int row, int tier, int type, int index) {
        return Run([=] {
          // The outputs are locals of the inner lambda, since values captured by [=] are const and
          // could not be written to. Starting at 0.0 keeps the pair defined even where the call
          // assigns nothing.
          double first = 0.0;
          double second = 0.0;
          O::Return_LashingValue(bay, row, tier, static_cast<O::E_SPECTRUM_TYPE>(type), index, first, second);
          return std::make_pair(first, second);
        });
      },
      py::arg("bay"), py::arg("row"), py::arg("tier"), py::arg("type"), py::arg("index"),
      "(upper, lower) lashing force, kN, of End1 (SPEC_UPPER_LASH_END1) or End2 (SPEC_UPPER_LASH_END2) at "
      "slot index; (0.0, 0.0) for any other type.");
  m.def(
      "return_safety",
      [](int bay, int row, int tier, int type, int index) {
        return Run([=] {
          std::wstring name;
          // The call returns the ratio and fills name through a reference, so it finishes in its
          // own statement before the pair copies name.
          const double value =
              O::Return_Safety(bay, row, tier, static_cast<O::E_SAFETY_TYPE>(type), index, name);
          return std::make_pair(value, name);
        });
      },
      py::arg("bay"), py::arg("row"), py::arg("tier"), py::arg("type"), py::arg("index"),
      "(ratio, case name) of the tier (SafetyType) at slot index: at the TOTAL slot the name is the short "
      "name of the governing load case; SAFE_TOTAL_UNLASHED and SAFE_TOTAL_LASHED give the tier's summary "
      "ratio named \"TOTL\".");
  m.def(
      "return_lashing_safety",
      [](int bay, int row, int tier, int type, int index) {
        return Run([=] {
          std::wstring name1;
          std::wstring name2;
          double first = 0.0;
          double second = 0.0;
          // The API takes the names before the ratios, while the tuple puts the ratios first:
          // ratios 0.8 and 0.6 with names A and B come back as (0.8, 0.6, A, B). Within each pair
          // upper precedes lower, as in return_lashing_value.
          O::Return_LashingSafety(bay, row, tier, static_cast<O::E_SAFETY_TYPE>(type), index, name1, name2,
                                  first, second);
          return std::make_tuple(first, second, name1, name2);
        });
      },
      py::arg("bay"), py::arg("row"), py::arg("tier"), py::arg("type"), py::arg("index"),
      "(upper ratio, lower ratio, upper case name, lower case name) of the lashings of End1 (SAFE_LASH_END1) "
      "or End2 (SAFE_LASH_END2) at slot index; names only at the TOTAL slot.");
}

}  // namespace

// The one function here visible outside the file; the three binders sit in the unnamed namespace.
// Their order is free, as no Python name is registered twice. The record classes must be
// registered with pybind11 before a function using them is called, and before this point if the
// generated signatures are to show their Python names.
void BindStructured(py::module_& m) {
  BindShipLevel(m);
  BindBayToLashLevels(m);
  BindQueries(m);
}

}  // namespace tavo_python
