// Stack weight optimisation: the per-row solve, the pass/fail tests of a
// stack, the weight searches and the capacity table of a hold stack.
// Weights in t, accelerations in m/s².
#include <TavoCalcAPI/TavoCalcAPI.h>
#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <string>
#include <tuple>

#include "Bindings.h"

namespace tavo_python {

// The int arguments go to the library as they are. Several of these functions change weights or
// results in the model, so a caller who needs the former state has to save it first.
void BindOptimisation(py::module_& m) {
  namespace T = TavoOptStack;
  // Gives Python the width of the capacity table. With 36 columns, j runs from 0 to 35 and the
  // accelerations from 2.5 to 6.0 m/s².
  m.attr("HOLD_CAPACITY_COLUMNS") = T::kHoldCapacityColumns;
  m.def(
      "solve_for_each_row",
      [](int bay, int row) { return Run([=] { return T::SolveForEachRow(bay, row); }); }, py::arg("bay"),
      py::arg("row"),
      "Recalculates one row: its tiers' results, lashing forces, stack weight and maxima. Returns 1 when the "
      "row was calculated, 0 when its preparation or lashing check failed (SolveForEachRow).");
  // The library answers with a number; the comparison with 0 inside the lambda makes Python
  // receive True or False.
  m.def(
      "is_success_unlashed_condition",
      [](int bay, int row) { return Run([=] { return T::IsSucess_UnLashedCondition(bay, row) != 0; }); },
      py::arg("bay"), py::arg("row"),
      "True when every loaded tier of the row passes the unlashed test (IsSucess_UnLashedCondition).");
  m.def(
      "is_success_lashed_condition",
      [](int bay, int row) { return Run([=] { return T::IsSucess_LashedCondition(bay, row) != 0; }); },
      py::arg("bay"), py::arg("row"),
      "True when every loaded tier of the row has dMaxRatioLashed at most 1.0 (IsSucess_LashedCondition).");
  // The weight report is a message sent while the call runs. If the user's callback raises on it,
  // Python gets that exception instead of the result, but only after the search has returned, so
  // the weights in the model may already have changed.
  m.def(
      "find_optimum_weight_for_lashed_condition",
      [](int bay, int row, double w0, double maxWeight, double minWeight) {
        return Run([=] { return T::FindOptimumWeightForLashedCondtion(bay, row, w0, maxWeight, minWeight); });
      },
      py::arg("bay"), py::arg("row"), py::arg("target"), py::arg("max_weight"), py::arg("min_weight"),
      "Searches the heaviest tier weights (steps of 0.5 t) of a lashed stack from the target total with "
      "container weights between min_weight and max_weight; leaves them in the model and shows the weight "
      "report. Returns 1 after a completed search, 0 when stopped.");
  m.def(
      "find_optimum_weight_for_unlashed_condition",
      [](int bay, int row, double w0, double maxWeight, double minWeight) {
        return Run(
            [=] { return T::FindOptimumWeightForUnLashedCondtion(bay, row, w0, maxWeight, minWeight); });
      },
      py::arg("bay"), py::arg("row"), py::arg("target"), py::arg("max_weight"), py::arg("min_weight"),
      "The same search for an unlashed stack.");
  m.def(
      "find_optimum_weight_for_in_hold_condition",
      [](int bay, int row, double shortWeight, double longWeight) {
        return Run([=] { return T::FindOptimumWeightForInHoldCondtion(bay, row, shortWeight, longWeight); });
      },
      py::arg("bay"), py::arg("row"), py::arg("short_weight"), py::arg("long_weight"),
      "Gives the short containers (below 7 m) of a hold stack short_weight and the long ones (above 10 m) "
      "long_weight and lowers them until the stack passes. Returns 1 when it passes, else 0.");
  m.def(
      "find_max_stack_arrangement_in_hold",
      [](int bay, int row, int n, int mode) {
        // Refused before the array is created, since a negative number is no valid shape. n = 0 is
        // accepted and yields an empty table of shape (0, 36).
        if (n < 0) AfxThrowInvalidArgException("capacity table rows " + std::to_string(n) + " are negative");
        // Created before Run because making a NumPy array needs the GIL.
        py::array_t<double> table(
            {static_cast<py::ssize_t>(n), static_cast<py::ssize_t>(T::kHoldCapacityColumns)});
        // The array is contiguous in C order, so the memory can be addressed as rows of 36
        // doubles: rows[2][3] is element 2 * 36 + 3 = 75. Another memory layout would put the
        // values in the wrong cells.
        auto* rows = reinterpret_cast<double(*)[T::kHoldCapacityColumns]>(table.mutable_data());
        // NumPy memory starts uninitialised. Zeroing it makes cells that the library does not
        // write, such as those of row 0, read as 0.
        std::fill(table.mutable_data(), table.mutable_data() + table.size(), 0.0);
        double avg = 0.0;
        // Captures by reference, because the library fills avg and the table in place. Inside the
        // lambda only raw memory is touched, no Python object, as the GIL is released. For n = 0 a
        // null pointer is passed instead of the address of an empty array.
        const int result = Run(
            [&] { return T::FindMaxStackArrangementInHold(bay, row, n, mode, n > 0 ? rows : nullptr, avg); });
        return std::make_tuple(result, table, avg);
      },
      py::arg("bay"), py::arg("row"), py::arg("n"), py::arg("mode") = 0,
      "The capacity table of a hold stack: (result, table, mean transverse acceleration). table is a float64 "
      "array of shape (n, 36); rows 1..n-1 hold the total weight (t) of 20-foot test containers that a stack "
      "whose top container stands in tier i carries at the transverse acceleration 2.5 + 0.1 j m/s²; row 0 "
      "stays 0. mode 0: every test container 20 foot; else the top one is a 40-foot container, not counted.");
  // Returns None; the text goes the way of other library messages, to the callback or to a
  // warning.
  m.def(
      "show_weight_report",
      [](int bay, int row, bool passed) {
        Run([=] { T::AfxMessageBoxforWeight_PassFail(bay, row, passed ? 1 : 0); });
      },
      py::arg("bay"), py::arg("row"), py::arg("passed"),
      "Shows (as a library message) the weight of every tier of the row, PASS or FAIL, the total weight and "
      "the height of its centre of gravity (AfxMessageBoxforWeight_PassFail).");
}

}  // namespace tavo_python
