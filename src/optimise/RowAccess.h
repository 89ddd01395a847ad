// Small accessors shared by the weight searches: checked access to a row and
// its tier records, the edition's TOTAL slot, and weight changes stored the
// two ways the searches use (with or without refreshing the tier's container
// properties and the bay's coordinates).
#pragma once

#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/Records.h>

namespace TavoCalc {

// The row; raises CInvalidArgException for a bad bay or row index.
CTavoEntRow& OptRow(int bay, int row);
// The tier record; raises CInvalidArgException for a bad index.
SQmTierInfo& OptTier(int bay, int row, int tier);
// The tier's results.
const SQmOutputInfo& OptOutput(int bay, int row, int tier);
// The bay's nTotalTiers.
int OptTotalTiers(int bay);
// Index of the TOTAL slot: the number of load cases of the ship's edition.
int OptTotalSlot();

// Stores the tier's own record through SetStackData (container properties
// from the catalogue, the bay placed anew).
void StoreTierData(int bay, int row, int tier);
// Sets the tier's weight and stores it through SetStackData.
void StoreTierWeight(int bay, int row, int tier, double weight);
// Sets the tier's weight and stores the record unchanged otherwise
// (SetTierInfo).
void StoreTierWeightOnly(int bay, int row, int tier, double weight);

}  // namespace TavoCalc
