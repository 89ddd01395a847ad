// The weight report: every tier's weight from the top down, the verdict, the
// total weight and the height of the stack's centre of gravity.
#include "optimise/WeightReport.h"

#include <TavoCalcAPI/OptStack.h>
#include <TavoCalcAPI/Platform.h>

#include <string>

#include "optimise/RowAccess.h"

namespace TavoCalc {

double CalcRowCoZ(const SearchRow& s) {
  const SQmRowInfo& info = s.Info();
  double moment = 0.0;
  for (int t = info.nFirstTier; t < info.nEndTier; ++t) {
    const SQmTierInfo& tier = s.Tier(t);
    moment += tier.dWeight * tier.dCenterZ;
  }
  double weight = 0.0;
  const int tiers = s.TotalTiers();
  for (int t = 0; t < tiers; ++t) weight += s.Tier(t).dWeight;
  const double rollAxisZ = s.Bay().GetInfo().dRollAxisZ;
  // An empty row has no centre of gravity of its own: report the roll axis.
  if (weight == 0.0) return rollAxisZ;
  return moment / weight + rollAxisZ;
}

}  // namespace TavoCalc

namespace TavoOptStack {

void AfxMessageBoxforWeight_PassFail(int bay, int row, int pass) {
  const TavoCalc::SearchRow s(bay, row);
  std::wstring text;
  double total = 0.0;
  for (int t = s.TotalTiers() - 1; t >= 0; --t) {
    const double weight = s.Tier(t).dWeight;
    text += TavoText::Format(L"%f\n", weight);
    total += weight;
  }
  text += pass != 0 ? L"\n\nPASS" : L"\n\nFAIL";
  text += TavoText::Format(L"\nTotal weight - %f", total);
  text += TavoText::Format(L"\nCoZ - %f", TavoCalc::CalcRowCoZ(s));
  AfxMessageBox(text, 0, 0);
}

}  // namespace TavoOptStack
