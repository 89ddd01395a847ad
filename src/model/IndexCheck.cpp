/*
 * Turns bad positions in the ship's tree and null pointers into invalid-argument exceptions with
 * readable messages. The bay, row and tier checks build on each other from the ship downwards, so
 * the outermost bad index is the one reported.
 */
#include "model/IndexCheck.h"

#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/Platform.h>

#include <string>

namespace TavoCalc {

void ThrowIndexOutOfRange(std::int64_t index, std::size_t size, const char* what) {
  std::string message = std::string(what) + " index " + std::to_string(index) + " out of range";
  // An empty array needs its own text, because size is unsigned and size - 1 would wrap to the
  // largest value.
  if (size == 0) {
    message += ": there is none";
  } else {
    message += " 0.." + std::to_string(size - 1);
  }
  AfxThrowInvalidArgException(message);
}

void CheckBayIndex(std::int64_t bay) { CheckIndex(bay, theShip().BayCount(), "bay"); }

void CheckRowIndex(std::int64_t bay, std::int64_t row) {
  CheckBayIndex(bay);
  CheckIndex(row, theShip().Bay(bay).RowCount(), "row");
}

void CheckTierIndex(std::int64_t bay, std::int64_t row, std::int64_t tier) {
  CheckRowIndex(bay, row);
  CheckIndex(tier, theShip().Bay(bay).Row(row).TierCount(), "tier");
}

void CheckNotNull(const void* pointer, const char* what) {
  if (pointer == nullptr) AfxThrowInvalidArgException(std::string(what) + " must not be null");
}

}  // namespace TavoCalc
