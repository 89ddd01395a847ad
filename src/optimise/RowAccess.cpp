/*
 * Looks records up from theShip() on every call and caches nothing, and writes weight changes back
 * as whole records.
 */
#include "optimise/RowAccess.h"

#include <TavoCalcAPI/Catalog.h>
#include <TavoCalcAPI/FlatApi.h>
#include <TavoCalcAPI/Interface.h>

namespace TavoCalc {

CTavoEntRow& OptRow(int bay, int row) { return theShip().Bay(bay).Row(row); }

// The reference is to the live record: assigning through it changes the tier without SetStackData
// or SetTierInfo running.
SQmTierInfo& OptTier(int bay, int row, int tier) { return OptRow(bay, row).Tier(tier).Info(); }

const SQmOutputInfo& OptOutput(int bay, int row, int tier) { return OptRow(bay, row).Tier(tier).GetOutput(); }

int OptTotalTiers(int bay) { return theShip().Bay(bay).GetInfo().nTotalTiers; }

int OptTotalSlot() { return TavoCatalog::CaseCount(theShip().GetInfo().nRuleEdition); }

void StoreTierData(int bay, int row, int tier) {
  const SQmTierInfo record = OptTier(bay, row, tier);
  SetStackData(bay, row, tier, &record);
}

void StoreTierWeight(int bay, int row, int tier, double weight) {
  // Works on a copy, so the new weight reaches the tier only through SetStackData.
  SQmTierInfo record = OptTier(bay, row, tier);
  record.dWeight = weight;
  SetStackData(bay, row, tier, &record);
}

void StoreTierWeightOnly(int bay, int row, int tier, double weight) {
  SQmTierInfo record = OptTier(bay, row, tier);
  record.dWeight = weight;
  TavoInterface::Row::SetTierInfo(bay, row, tier, record);
}

}  // namespace TavoCalc
