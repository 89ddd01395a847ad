// Checked readers of the reference catalogues.
#include <TavoCalcAPI/Catalog.h>
#include <TavoCalcAPI/Platform.h>

#include <string>

#include "model/IndexCheck.h"

namespace TavoCatalog {
namespace {

// Gives bounds-checked access to the reference tables. The named readers pass their table, the
// index and a word for the kind of entry to one shared template, which checks the index and
// returns a reference to the table's own element, not a copy. CaseCount stands apart and works
// from the rule edition alone.
template <typename Table>
const typename Table::value_type& Entry(const Table& table, int index, const char* what) {
  // The check must precede the cast, since a negative index would turn into a huge unsigned one.
  TavoCalc::CheckIndex(index, table.size(), what);
  return table[static_cast<std::size_t>(index)];
}

}  // namespace

const SQmContainerType& ContainerType(int index) {
  return Entry(ContainerTypeTable, index, "container type");
}
const SQmLashEquipType& LashEquipType(int index) {
  return Entry(LashEquipTable, index, "lashing equipment type");
}
const wchar_t* LoadCaseShortName(int index) { return Entry(LoadCaseShortNames, index, "load case"); }
const wchar_t* LoadCaseLongName(int index) { return Entry(LoadCaseLongNames, index, "load case"); }
const wchar_t* LoadCaseShortName6(int index) { return Entry(LoadCaseShortNames6, index, "load case"); }
const wchar_t* LoadCaseLongName6(int index) { return Entry(LoadCaseLongNames6, index, "load case"); }
const wchar_t* ServiceRouteName(int index) { return Entry(ServiceRouteNames, index, "service route"); }
const wchar_t* WindRatioName(int index) { return Entry(WindRatioNames, index, "wind ratio"); }
const wchar_t* RuleEditionName(int index) { return Entry(RuleEditionNames, index, "rule edition"); }
const wchar_t* EntityTypeName(int index) { return Entry(EntityTypeNames, index, "entity type"); }

// Editions 0 and 1 have 24 load cases, later ones 6. SetStackData relies on the exception to stop
// before it changes a tier.
int CaseCount(int ruleEdition) {
  if (ruleEdition < 0) {
    AfxThrowInvalidArgException("rule edition " + std::to_string(ruleEdition) +
                                " is negative; valid editions are 0..3");
  }
  return ruleEdition >= 2 ? 6 : 24;
}

}  // namespace TavoCatalog
