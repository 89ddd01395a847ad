// The governing-case scans of Evaluation.h in their plain form: each case in
// order replaces the choice when its key is strictly greater than the best so
// far, which starts at the bound. Compiled on every platform; where the
// library chooses the cases with vector instructions, these are the rule the
// choice must follow.
#pragma once

#include <TavoCalcAPI/Records.h>

namespace TavoCalc {

int CaseOfLargestMagnitudeInOrder(const TavoCaseArray& values, int n);
int CaseOfLargestInOrder(const TavoCaseArray& values, int n);
int CaseOfSmallestInOrder(const TavoCaseArray& values, int n);

}  // namespace TavoCalc
