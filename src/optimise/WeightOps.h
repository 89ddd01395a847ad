// Operations of the weight searches on the tier weights of one row (tonnes,
// steps of half a tonne). A weight change goes through SetStackData with the
// tier's own record unless stated otherwise.
#pragma once

#include <utility>
#include <vector>

#include "optimise/RowAccess.h"

namespace TavoCalc {

// Sum of dWeight over tiers 0 .. nTotalTiers - 1 of the bay, in tier order.
double GetRowTotalWeight(const SearchRow& s);
// dWeight = x for every loaded tier nFirstTier .. nEndTier - 1.
void SetRowWeights(const SearchRow& s, double x);
// W = nEndTier * x when that product is smaller than W.
void CapTargetWeight(const SearchRow& s, double x, double& W);

// Spreads W, less the weights of the tiers above split, evenly in whole
// tonnes over nFirstTier .. split and hands the half tonnes left over out
// from the bottom. false, with nothing changed, when there is no tier to fill
// or the even share exceeds maxWeight.
bool DistributeStackWeight(const SearchRow& s, int split, double W, double maxWeight);
// The same with W less the fixed top weights spread over the tiers below the
// fixed ones.
bool DistributeFreeWeight(const SearchRow& s, const std::vector<double>& fixedWeights, double W,
                          double maxWeight);

// true when every loaded tier weighs exactly minWeight and exactly maxWeight;
// true for a row without loaded tiers.
bool AreAllTiersAtBounds(const SearchRow& s, double minWeight, double maxWeight);
// (a, b): a the lowest tier from nFirstTier up to top not at maxWeight, b the
// highest tier from top down to nFirstTier + 1 not at minWeight; 0 where
// there is none (b also when top <= nFirstTier).
std::pair<int, int> FindShiftRange(const SearchRow& s, int top, double minWeight, double maxWeight);
// Moves half tonnes from the tiers b down to a + 1 onto tier a while the
// giving tier is above minWeight and tier a below maxWeight.
void ShiftWeightDown(const SearchRow& s, int a, int b, double minWeight, double maxWeight);
// false when a loaded tier is lighter than the tier above it (the top tier
// is compared with 0).
bool IsWeightDescending(const SearchRow& s);
// Lowers tier t by 0.5 t when it weighs more than minWeight; false, with
// nothing changed, otherwise.
bool LowerTierWeight(const SearchRow& s, int t, double minWeight);

// dWeight of tiers 0 .. nTotalTiers - 1.
std::vector<double> SaveRowWeights(const SearchRow& s);
// true when the row's total weight can give every loaded tier minWeight;
// otherwise shows the message, restores the saved weights and returns false.
bool CheckMinimumWeight(const SearchRow& s, const std::vector<double>& savedWeights, double minWeight);
// W shrunk by the smallest excess over 1.0 of the loaded tiers' highest
// unlashed ratio; W unchanged when no tier exceeds 1.0.
double ScaleTargetWeight(const SearchRow& s, double W);

}  // namespace TavoCalc
