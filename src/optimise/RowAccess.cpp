/*
 * Resolves a row's nodes once and stores changed tier records through the interface operations.
 */
#include "optimise/RowAccess.h"

#include <TavoCalcAPI/Catalog.h>
#include <TavoCalcAPI/FlatApi.h>
#include <TavoCalcAPI/Interface.h>

namespace TavoCalc {

// m_row is initialised through m_bay, so m_bay must stay declared before m_row in the class.
SearchRow::SearchRow(int bay, int row)
    : m_bayIndex(bay), m_rowIndex(row), m_bay(&theShip().Bay(bay)), m_row(&m_bay->Row(row)) {}

int OptTotalSlot() { return TavoCatalog::CaseCount(theShip().GetInfo().nRuleEdition); }

void StoreTierData(const SearchRow& row, int tier) {
  const SQmTierInfo record = row.Tier(tier);
  SetStackData(row.BayIndex(), row.RowIndex(), tier, &record);
}

void StoreTierWeight(const SearchRow& row, int tier, double weight) {
  // The new weight goes into a copy; the row's own record stays as it was until the store call.
  SQmTierInfo record = row.Tier(tier);
  record.dWeight = weight;
  SetStackData(row.BayIndex(), row.RowIndex(), tier, &record);
}

void StoreTierWeightOnly(const SearchRow& row, int tier, double weight) {
  SQmTierInfo record = row.Tier(tier);
  record.dWeight = weight;
  TavoInterface::Row::SetTierInfo(row.BayIndex(), row.RowIndex(), tier, record);
}

}  // namespace TavoCalc
