// The flat interface: the records of the ship, its bays, tiers and lashings
// set and read back by index, and the calculation commands.
#include <TavoCalcAPI/TavoCalcAPI.h>

#include <climits>
#include <string>

#include "Bindings.h"

namespace tavo_python {

// Taking the count as a signed 64-bit value lets a negative argument reach this check: -1 raises
// here instead of wrapping to 4294967295 rows.
unsigned int Unsigned(long long value, const char* what) {
  // The limit is widened to long long so that both sides compare as signed. 4294967295 still
  // passes and 4294967296 does not.
  if (value < 0 || value > static_cast<long long>(UINT_MAX)) {
    // For a row count of -1 the text reads "row count -1 out of range 0..4294967295". The call
    // raises, so the cast below only sees values that fit.
    AfxThrowInvalidArgException(std::string(what) + " " + std::to_string(value) + " out of range 0.." +
                                std::to_string(UINT_MAX));
  }
  return static_cast<unsigned int>(value);
}

// Each binding has the same shape: arguments are copied into the inner lambda while the GIL is
// still held, Run then makes the library call with the model locked, and results leave it by
// value. A new binding must not let a pointer or reference into the model out of Run.
void BindFlatInterface(py::module_& m) {
  // The record is captured by value because in refers to a Python-owned object, which another
  // Python thread could change once Run has released the GIL.
  m.def(
      "set_ship_data", [](const SQmShipInfo& in) { Run([in] { SetShipData(&in); }); }, py::arg("info"),
      "Copies the particulars (name, length, breadth, depth, draught, block coefficient, rule edition) "
      "into the ship record; nBayCount stays (SetShipData).");
  m.def(
      "get_ship_data",
      [] {
        return Run([] {
          SQmShipInfo* copy = nullptr;
          GetShipData(&copy);
          // The copy must be taken before the release, after which the pointer is no longer
          // usable.
          SQmShipInfo out = *copy;
          ReleaseShipData(copy);
          return out;
        });
      },
      "A copy of the ship record (GetShipData).");
  m.def(
      "reset_all", [] { Run([] { ResetAll(); }); },
      "Returns the model to its initial state: record at its defaults, no bays (ResetAll).");
  m.def(
      "add_bay_data",
      [](const SQmBayInfo& in) {
        return Run([in] {
          // AddBayData fills count with the new total, so the appended bay has index count - 1:
          // the first bay added returns 1 and is addressed as 0.
          int count = 0;
          AddBayData(&in, &count);
          return count;
        });
      },
      py::arg("info"),
      "Appends a bay whose input fields (szBayName to dExtra3) are taken from info; every later field keeps "
      "its default. Returns the number of bays (AddBayData).");
  m.def(
      "get_bay_data",
      [](int bay) {
        return Run([bay] {
          SQmBayInfo* copy = nullptr;
          GetBayData(bay, &copy);
          SQmBayInfo out = *copy;
          ReleaseBayData(copy);
          return out;
        });
      },
      py::arg("bay"), "A copy of the bay record (GetBayData).");
  m.def(
      "set_stack_data",
      [](int bay, int row, int tier, const SQmTierInfo& in) {
        // The [=] capture copies the whole record behind the reference, so &in points at the
        // lambda's own copy for the length of the call.
        return Run([=] { return SetStackData(bay, row, tier, &in); });
      },
      py::arg("bay"), py::arg("row"), py::arg("tier"), py::arg("info"),
      "Takes nWindRatio, nContainerType and dWeight (t) from info, gives the tier the dimensions of its "
      "container type and places the bay anew. Returns 1 (SetStackData).");
  m.def(
      "get_stack_data",
      [](int bay, int row, int tier) {
        // The tier is copied inside Run, while the model is still locked. Later changes to the
        // model do not show in the returned record, nor the reverse; set_stack_data is the way to
        // write back.
        return Run([=] { return SQmTierInfo(TavoInterface::Row::GetTierInfo(bay, row, tier)); });
      },
      py::arg("bay"), py::arg("row"), py::arg("tier"), "A copy of the tier record (GetStackData).");
  m.def(
      "set_lash_data",
      [](int bay, int row, int tier, int corner, const SQmLashInfo& in) {
        return Run([=] { return SetLashData(bay, row, tier, corner, &in); });
      },
      py::arg("bay"), py::arg("row"), py::arg("tier"), py::arg("corner"), py::arg("info"),
      "Corner 0..3 of the tier, 4 its centre. Copies the equipment, geometry and stored values of info; the "
      "corner id, the stiffnesses and the forces keep their values. Returns 1 (SetLashData).");
  m.def(
      "get_lash_data",
      [](int bay, int row, int tier, int corner) {
        // Copy construction carries bLashExtra along, which the assignment operator of SQmLashInfo
        // would leave out.
        return Run([=] { return SQmLashInfo(*GetLashDataW(bay, row, tier, corner)); });
      },
      py::arg("bay"), py::arg("row"), py::arg("tier"), py::arg("corner"),
      "A copy of the lashing record of corner 0..3, or 4 for the centre (GetLashData).");
  m.def(
      "get_output",
      [](int bay, int row, int tier) {
        // The result is a snapshot: after another solve the caller has to fetch the output again
        // to see new values.
        return Run([=] { return SQmOutputInfo(*GetOutputW(bay, row, tier)); });
      },
      py::arg("bay"), py::arg("row"), py::arg("tier"),
      "A copy of the tier's results (GetOutput): per-load-case arrays as NumPy arrays of shape (25,).");

  m.def(
      "create_stack",
      [](long long rows, long long tiers, int bay) {
        // Both counts are checked before Run, so a bad one raises without the model being touched.
        const unsigned int r = Unsigned(rows, "row count");
        const unsigned int t = Unsigned(tiers, "tier count");
        return Run([=] { return CreateStack(r, t, &bay); });
      },
      py::arg("row_count"), py::arg("tier_count"), py::arg("bay"),
      "Fills the bay with row_count rows of tier_count tiers, numbers and labels them and places them; rows "
      "the bay held are replaced. Returns 0 when the ship has no bay at all, else 1 (CreateStack).");
  m.def(
      "adjust_zpos_of_stack",
      [](int bay, int row, double z) { Run([=] { AdjustZposOfStack(bay, row, z); }); }, py::arg("bay"),
      py::arg("row"), py::arg("z"),
      "Sets the base level of one stack, m, and recomputes the heights of its tiers and points and the bay's "
      "centre of gravity (AdjustZposOfStack).");
  m.def(
      "apply_lashing", [](int bay) { Run([=] { ApplyLashing(bay); }); }, py::arg("bay"),
      "Derives the stiffness of every lashing of the bay and marks the corners a lashing reaches "
      "(ApplyLashing).");
  m.def(
      "apply_wind_effect", [](int bay) { Run([=] { ApplyWindEffect(bay); }); }, py::arg("bay"),
      "Decides the wind exposure of every tier of the bay from the stack profile (ApplyWindEffect).");
  m.def(
      "solve", [](int bay) { return Run([=] { return Solve(bay); }); }, py::arg("bay"),
      "Evaluates the bay: accelerations, forces and utilisations of every tier in every load case. Returns 1 "
      "when it has computed, 0 when it has not (Solve).");
}

}  // namespace tavo_python
