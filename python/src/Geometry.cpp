// Placement of the ship, the lashing geometry and stiffness functions, the
// wind exposure of a position and the rule functions. Lengths in mm, angles
// in degrees from the horizontal, stiffnesses in kN/mm.
#include <TavoCalcAPI/TavoCalcAPI.h>
#include <pybind11/stl.h>

#include <utility>

#include "Bindings.h"

namespace tavo_python {

namespace {

using LashPair = void (*)(unsigned int, unsigned int, unsigned int, unsigned int, double&, double&);

// Registers a library function that hands back two values through reference parameters as a Python
// function returning an (upper, lower) tuple. The indices come in as signed 64-bit numbers, so a
// negative one reaches Unsigned together with its name instead of failing earlier, in pybind11's
// conversion to unsigned int, with a general TypeError.
void AddLashPair(py::module_& m, const char* name, LashPair f, const char* doc) {
  m.def(
      name,
      [f](long long bay, long long row, long long tier, long long corner) {
        // The conversions stand before Run: when Unsigned throws for an index, the library has not
        // been called and the model is untouched.
        const unsigned int b = Unsigned(bay, "bay index");
        const unsigned int r = Unsigned(row, "row index");
        const unsigned int t = Unsigned(tier, "tier index");
        const unsigned int c = Unsigned(corner, "corner index");
        // The lambda captures copies and works on plain C++ values, because LibraryCall::Run
        // executes its function without the GIL. pybind11 builds the tuple from the pair later,
        // when the GIL is held again.
        return Run([=] {
          // Both start at 0.0, so an output that f leaves unwritten comes back as zero and not as
          // an indeterminate number.
          double upper = 0.0;
          double lower = 0.0;
          f(b, r, t, c, upper, lower);
          return std::make_pair(upper, lower);
        });
      },
      py::arg("bay"), py::arg("row"), py::arg("tier"), py::arg("corner"), doc);
}

using TierValue = double (*)(unsigned int, unsigned int, unsigned int);

// The one-value counterpart of AddLashPair for functions of a tier: the index conversion is the
// same, but f returns its result, so Run's return value goes straight to Python.
void AddTierValue(py::module_& m, const char* name, TierValue f, const char* doc) {
  m.def(
      name,
      [f](long long bay, long long row, long long tier) {
        const unsigned int b = Unsigned(bay, "bay index");
        const unsigned int r = Unsigned(row, "row index");
        const unsigned int t = Unsigned(tier, "tier index");
        return Run([=] { return f(b, r, t); });
      },
      py::arg("bay"), py::arg("row"), py::arg("tier"), doc);
}

}  // namespace

// Two kinds of binding meet here: functions that go through Run, and the rule functions at the
// end, which are called directly. A binding that reads or changes the model belongs to the first
// kind, or it could run while another thread's call is changing the same model.
void BindGeometry(py::module_& m) {
  namespace L = TavoInterface::Lash;
  m.def(
      "re_set_coordinate", [] { Run([] { TavoInterface::Ship::ReSetCoordinate(); }); },
      "Sets the references of every bay and places its rows and tiers anew (Ship::ReSetCoordinate).");
  m.def(
      "set_lashing_bridge_data",
      [](long long bay) {
        const unsigned int b = Unsigned(bay, "bay index");
        Run([=] { TavoInterface::Bay::SetLashingBridgeData(b); });
      },
      py::arg("bay"), "Writes the lashing-bridge position fields of every row with a bridge.");
  // Assigning a new container type to a tier does not bring the dimensions along; this copy step
  // does. Positions follow only when the tiers are placed again, as re_set_coordinate does.
  m.def(
      "set_container_prop",
      [](int bay, int row, int tier) { Run([=] { TavoInterface::Row::SetContainerProp(bay, row, tier); }); },
      py::arg("bay"), py::arg("row"), py::arg("tier"),
      "Copies the dimensions (m), racking spring constants and short name of the tier's container type "
      "into the tier; nothing moves (Row::SetContainerProp).");

  // The address must convert to LashPair, four unsigned indices and two double outputs. A library
  // function whose signature changes stops the build here instead of being called wrongly.
  AddLashPair(m, "calc_length_using_con_geometry", &L::CalcLengthUsingConGeometry,
              "(upper, lower) lashing lengths, mm, of the corner along the container end; not stored.");
  AddLashPair(m, "calc_angle_using_con_geometry", &L::CalcAngleUsingConGeometry,
              "(upper, lower) lashing angles, degrees, of the corner along the container end; not stored.");
  AddLashPair(m, "calc_length_using_lashing_bridge", &L::CalcLengthUsingLashingBridge,
              "(upper, lower) lengths, mm, of lashings that start on the row's lashing bridge; not stored.");
  AddLashPair(
      m, "calc_angle_using_lashing_bridge", &L::CalcAngleUsingLashingBridge,
      "(upper, lower) angles, degrees, of lashings that start on the row's lashing bridge; not stored.");
  AddTierValue(m, "get_upp_lashing_angle", &L::GetUppLashingAngle,
               "Upper lashing angle of the tier, degrees: corner 0's unless it is 0, then corner 1's.");
  AddTierValue(m, "get_low_lashing_angle", &L::GetLowLashingAngle,
               "Lower lashing angle of the tier, degrees: corner 0's unless it is 0, then corner 1's.");
  AddTierValue(m, "get_kl_for_upp_lashing", &L::GetKLforUppLashing,
               "Upper lashing stiffness of the tier, kN/mm: the larger of corners 0 and 1.");
  AddTierValue(m, "get_kl_for_low_lashing", &L::GetKLforLowLashing,
               "Lower lashing stiffness of the tier, kN/mm: the larger of corners 0 and 1.");

  m.def(
      "get_old_dia", [](int equip) { return Run([=] { return L::Get_OldDia(equip); }); },
      py::arg("equip_type"), "Nominal diameter, mm, of lashing equipment type 0..6.");
  m.def(
      "get_area", [](int equip) { return Run([=] { return L::Get_Area(equip); }); }, py::arg("equip_type"),
      "Cross-section area, mm², of the nominal diameter of lashing equipment type 0..6.");
  m.def(
      "get_er", [](int equip) { return Run([=] { return L::Get_Er(equip); }); }, py::arg("equip_type"),
      "Elastic modulus, kN/mm², of lashing equipment type 0..6.");
  // With the docstring's formula, E = 200, A = 500, angle = 60 and L = 5000 give 0.25 * 200 * 500
  // / 5000 = 5 kN/mm.
  m.def(
      "calc_kh_lash_rod",
      [](double e, double a, double angle, double length) {
        return Run([=] { return L::Calc_Kh_LashRod(e, a, angle, length); });
      },
      py::arg("E"), py::arg("A"), py::arg("angle"), py::arg("L"),
      "Horizontal stiffness cos²(angle) E A / L of a rod, kN/mm; 0 for L = 0.");
  // Shares its Python name with the four-argument form above. pybind11 picks the overload by the
  // arguments, so four select angle and length, and five select the extents p, q and r.
  m.def(
      "calc_kh_lash_rod",
      [](double e, double a, double p, double q, double r) {
        return Run([=] { return L::Calc_Kh_LashRod(e, a, p, q, r); });
      },
      py::arg("E"), py::arg("A"), py::arg("p"), py::arg("q"), py::arg("r"),
      "Horizontal stiffness E A q² / L³ of a rod from its extents p, q, r, mm.");
  // For the rod of 60 degrees used above, sin² is 0.75 and the vertical part is 15 kN/mm; both
  // parts add up to E A / L = 20.
  m.def(
      "calc_kv_lash_rod",
      [](double e, double a, double angle, double length) {
        return Run([=] { return L::Calc_Kv_LashRod(e, a, angle, length); });
      },
      py::arg("E"), py::arg("A"), py::arg("angle"), py::arg("L"),
      "Vertical stiffness sin²(angle) E A / L of a rod, kN/mm; 0 for L = 0.");
  m.def(
      "calc_kv_lash_rod",
      [](double e, double a, double p, double q, double r) {
        return Run([=] { return L::Calc_Kv_LashRod(e, a, p, q, r); });
      },
      py::arg("E"), py::arg("A"), py::arg("p"), py::arg("q"), py::arg("r"),
      "Vertical stiffness E A p² r² / (L³ (q² + r²)) of a rod from its extents p, q, r, mm.");

  m.def(
      "get_wind_type",
      [](int bay, int row, int tier, int type) {
        return Run([=] {
          // wind carries a value in both directions: it starts as the caller's type and is read
          // back after the call, which is how type comes out unchanged when the library does not
          // set it.
          auto wind = static_cast<WindType::Enum>(type);
          TavoInterface::Tier::GetWindType(bay, row, tier, wind);
          return static_cast<int>(wind);
        });
      },
      py::arg("bay"), py::arg("row"), py::arg("tier"), py::arg("type") = 0,
      "The wind type (wind-ratio index) of the position, the sheltering row chosen from the stack profile; "
      "type is returned unchanged for a row without loaded containers.");
  m.def(
      "get_wind_type_sheltered_by",
      [](int bay, int row, int tier, int shelterRow, int type) {
        return Run([=] {
          // A capture by copy is const inside this lambda, so the library needs a local variable
          // it can overwrite. The changed row is then returned with the wind type.
          int shelter = shelterRow;
          auto wind = static_cast<WindType::Enum>(type);
          TavoInterface::Tier::GetWindType(bay, row, tier, shelter, wind);
          return std::make_pair(shelter, static_cast<int>(wind));
        });
      },
      py::arg("bay"), py::arg("row"), py::arg("tier"), py::arg("shelter_row"), py::arg("type") = 0,
      "(shelter_row, wind type) against the sheltering row given; shelter_row becomes row when the position "
      "is exposed as the top of its stack.");

  namespace R = TavoInterface::Rule;
  // Called without Run, so it takes no model lock and keeps the GIL. For D = 24, T = 10 gives
  // min(6 + 5, 12) = 11, while T = 14 gives min(6 + 7, 12) = 12; the second term limits once T
  // exceeds D/2.
  m.def(
      "rule_2015_get_om", [](double depth, double draught) { return R::_2015::GetOm(depth, draught); },
      py::arg("depth"), py::arg("draught"), "Roll-axis height above the base line, m: min(D/4 + T/2, D/2).");
  // A length of 300 m gives 135 m.
  m.def(
      "rule_2015_get_ox", [](double length) { return R::_2015::GetOx(length); }, py::arg("length"),
      "Distance of the longitudinal reference from the aft end of L, m: 0.45 L.");
  // B = 40 and T = 12 give (14 + 16.8) / 2 = 15.4 m.
  m.def(
      "rule_2018_get_r", [](double breadth, double draught) { return R::_2018::GetR(breadth, draught); },
      py::arg("breadth"), py::arg("draught"),
      "Roll-axis height above the base line, m: (0.35 B + 1.4 T) / 2.");
}

}  // namespace tavo_python
