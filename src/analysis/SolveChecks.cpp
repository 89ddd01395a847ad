/*
 * Stops a solve whose ship or bay particulars are not positive, by raising an invalid-argument
 * exception that names the field and its value. Ship values are checked before bay values, and the
 * first failure ends the check, so a message reports one field at a time.
 */
#include "analysis/SolveChecks.h"

#include <TavoCalcAPI/Catalog.h>
#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/Platform.h>

#include <cmath>
#include <sstream>
#include <string>

namespace TavoCalc {
namespace {

void RequirePositive(const char* field, double value) {
  // Infinity is greater than 0, so finiteness needs its own test; a NaN fails both.
  if (std::isfinite(value) && value > 0.0) return;
  std::ostringstream text;
  text << field << " must be a finite number greater than 0 (is " << value << ")";
  AfxThrowInvalidArgException(text.str());
}

void RequirePositive(const char* field, int value) {
  if (value > 0) return;
  AfxThrowInvalidArgException(std::string(field) + " must be greater than 0 (is " + std::to_string(value) +
                              ")");
}

}  // namespace

void CheckSolveParticulars(int bay) {
  const SQmBayInfo& b = theShip().Bay(bay).GetInfo();
  const SQmShipInfo& ship = theShip().GetInfo();
  TavoCatalog::CaseCount(ship.nRuleEdition);  // raises for a negative rule edition
  RequirePositive("ship dLength", ship.dLength);
  RequirePositive("ship dBreadth", ship.dBreadth);
  RequirePositive("bay dGM", b.dGM);
  RequirePositive("bay nAllowLashForce", b.nAllowLashForce);
  RequirePositive("bay nAllowCornerLoad", b.nAllowCornerLoad);
  RequirePositive("bay nAllowCornerLoadHigh", b.nAllowCornerLoadHigh);
  RequirePositive("bay nAllowShearForce", b.nAllowShearForce);
}

}  // namespace TavoCalc
