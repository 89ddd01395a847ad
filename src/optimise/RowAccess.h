// The row a weight search works on, resolved once by the operation that
// starts the search: its bay and row nodes, and its indices for the
// interface operations the searches store weights through (with or without
// refreshing the tier's container properties and the bay's coordinates).
#pragma once

#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/Records.h>

namespace TavoCalc {

class SearchRow {
 public:
  // Raises CInvalidArgException for a bad bay or row index.
  SearchRow(int bay, int row);

  int BayIndex() const { return m_bayIndex; }
  int RowIndex() const { return m_rowIndex; }
  CTavoEntBay& Bay() const { return *m_bay; }
  CTavoEntRow& Row() const { return *m_row; }
  const SQmRowInfo& Info() const { return m_row->GetInfo(); }
  // The tier record and results; raise CInvalidArgException for a bad tier
  // index.
  SQmTierInfo& Tier(int t) const { return m_row->Tier(t).Info(); }
  const SQmOutputInfo& Output(int t) const { return m_row->Tier(t).GetOutput(); }
  // The bay's nTotalTiers.
  int TotalTiers() const { return m_bay->GetInfo().nTotalTiers; }

 private:
  int m_bayIndex;
  int m_rowIndex;
  CTavoEntBay* m_bay;
  CTavoEntRow* m_row;
};

// Index of the TOTAL slot: the number of load cases of the ship's edition.
int OptTotalSlot();

// Stores the tier's own record through SetStackData (container properties
// from the catalogue, the bay placed anew).
void StoreTierData(const SearchRow& row, int tier);
// Sets the tier's weight and stores it through SetStackData.
void StoreTierWeight(const SearchRow& row, int tier, double weight);
// Sets the tier's weight and stores the record unchanged otherwise
// (SetTierInfo).
void StoreTierWeightOnly(const SearchRow& row, int tier, double weight);

}  // namespace TavoCalc
