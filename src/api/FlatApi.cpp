// The flat data interface: C-linkage functions over the one ship model.
#include <TavoCalcAPI/Catalog.h>
#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/FlatApi.h>
#include <TavoCalcAPI/Geometry.h>

#include "geometry/Coordinates.h"
#include "geometry/Stack.h"
#include "model/IndexCheck.h"
#include "persist/LastRead.h"

using TavoCalc::CheckNotNull;

namespace {

// Reaches the lashing and output records, which the placement does not read. The functions that
// hand out or change tier records look up the bay node themselves, because they must also mark or
// place that bay.
CTavoEntTier& TierAt(int bay, int row, int tier) { return theShip().Bay(bay).Row(row).Tier(tier); }

}  // namespace

extern "C" {

// Copies field by field instead of assigning the record, so nBayCount keeps the value that
// AddBayData maintains, whatever the caller's record holds.
void SetShipData(const SQmShipInfo* in) {
  CheckNotNull(in, "ship record");
  SQmShipInfo& ship = theShip().Info();
  ship.szShipName = in->szShipName;
  ship.dLength = in->dLength;
  ship.dBreadth = in->dBreadth;
  ship.dDepth = in->dDepth;
  ship.dDraught = in->dDraught;
  ship.dBlockCoef = in->dBlockCoef;
  // Stored without a range check here; a negative edition raises later, when CheckedRuleEdition is
  // called for a placement.
  ship.nRuleEdition = in->nRuleEdition;
}

// Hands out a separate copy that the caller owns and gives back through ReleaseShipData. Writing
// to it leaves the ship unchanged.
void GetShipData(SQmShipInfo** out) {
  CheckNotNull(out, "out pointer");
  *out = new SQmShipInfo(theShip().GetInfo());
}

// Points at the live record, so it must not be passed to ReleaseShipData. Writes through it need
// no notice to the placement: MemoHolds compares dLength on every call.
SQmShipInfo* GetShipDataW() { return &theShip().Info(); }

void ResetAll() {
  theShip().Init();
  TavoCalc::ResetLastRead();
}

// The new bay is filled completely before the ship takes ownership of it. The value written out is
// the count after the append, so with two bays present it is 3 while the new bay's index is 2.
int AddBayData(const SQmBayInfo* in, int* outCount) {
  CheckNotNull(in, "bay record");
  CheckNotNull(outCount, "out count");
  auto bay = std::make_unique<CTavoEntBay>();
  SQmBayInfo& info = bay->Info();
  info.szBayName = in->szBayName;
  info.dGM = in->dGM;
  info.dBayPosX = in->dBayPosX;
  info.nServiceRoute = in->nServiceRoute;
  info.bOnDeck = in->bOnDeck;
  info.dBottomGap = in->dBottomGap;
  info.dTierGap = in->dTierGap;
  info.dMaxLiftDisplacement = in->dMaxLiftDisplacement;
  info.dStackGap = in->dStackGap;
  info.dDeckBaseZ = in->dDeckBaseZ;
  info.dHoldBaseZ = in->dHoldBaseZ;
  info.dLashSupportStiffness = in->dLashSupportStiffness;
  info.bSecondStage = in->bSecondStage;
  info.dExtra1 = in->dExtra1;
  info.dExtra2 = in->dExtra2;
  info.dExtra3 = in->dExtra3;
  CTavoEntShip& ship = theShip();
  ship.AppendBay(std::move(bay));
  *outCount = static_cast<int>(ship.BayCount());
  // ReSetCoordinate loops up to nBayCount, not BayCount, so the two must grow together or the new
  // bay would not be placed.
  ship.Info().nBayCount += 1;
  return 1;
}

void GetBayData(int bay, SQmBayInfo** out) {
  const SQmBayInfo& info = theShip().Bay(bay).GetInfo();
  CheckNotNull(out, "out pointer");
  *out = new SQmBayInfo(info);
}

// Live record, not to be released. The bay inputs of the placement may be changed through it,
// since MemoHolds compares them each time.
SQmBayInfo* GetBayDataW(int bay) { return &theShip().Bay(bay).Info(); }

void ReleaseShipData(SQmShipInfo* data) { delete data; }

void ReleaseBayData(SQmBayInfo* data) { delete data; }

int SetStackData(int bay, int row, int tier, const SQmTierInfo* in) {
  CTavoEntBay& node = theShip().Bay(bay);
  SQmTierInfo& info = node.Row(row).Tier(tier).Info();
  CheckNotNull(in, "tier record");
  // Every check comes before the first change: the container type must be in
  // the catalogue, and the placement that follows needs a valid rule edition.
  TavoCatalog::ContainerType(in->nContainerType);
  TavoCatalog::CaseCount(theShip().GetInfo().nRuleEdition);
  info.nWindRatio = in->nWindRatio;
  info.nContainerType = in->nContainerType;
  info.dWeight = in->dWeight;
  // Must come after the type is stored and before the placement, which compares the record's
  // height, length and width with those it kept.
  TavoCalc::StoreContainerProps(info);
  // The bay ends as a placement of every tier leaves it; only what the new
  // dimensions move is placed again.
  const auto t = static_cast<std::size_t>(tier);
  // The range is half open and covers just this tier. A new height at tier 1 also moves the tiers
  // above it; a new width at tier 0 can shift other rows across the ship.
  TavoCalc::PlaceChangedTiers(node, static_cast<std::size_t>(row), t, t + 1);
  return 1;
}

void GetStackData(int bay, int row, int tier, SQmTierInfo** out) {
  CTavoEntBay& node = theShip().Bay(bay);
  SQmTierInfo& info = node.Row(row).Tier(tier).Info();
  CheckNotNull(out, "out pointer");
  // The caller may write through the pointer: the bay is placed in full from
  // now on.
  TavoCalc::NoteTierRecordLent(node);
  *out = &info;
}

SQmTierInfo* GetStackDataW(int bay, int row, int tier) {
  CTavoEntBay& node = theShip().Bay(bay);
  SQmTierInfo& info = node.Row(row).Tier(tier).Info();
  // A later write through the pointer cannot be seen, so the bay is marked now. While it is marked
  // MemoHolds fails, and SetStackData places the whole bay.
  TavoCalc::NoteTierRecordLent(node);
  return &info;
}

// Nothing is placed again, as no lashing field enters the coordinates.
int SetLashData(int bay, int row, int tier, int corner, const SQmLashInfo* in) {
  SQmLashInfo& lash = TierAt(bay, row, tier).Point(corner).Lash();
  CheckNotNull(in, "lashing record");
  lash.nLashKind = in->nLashKind;
  lash.bLashA = in->bLashA;
  lash.bLashB = in->bLashB;
  lash.bLashC = in->bLashC;
  lash.bLashD = in->bLashD;
  lash.dRodE = in->dRodE;
  lash.dRodArea = in->dRodArea;
  lash.dRodDiameter = in->dRodDiameter;
  lash.dUpperLength = in->dUpperLength;
  lash.dLowerLength = in->dLowerLength;
  lash.dUpperAngle = in->dUpperAngle;
  lash.dLowerAngle = in->dLowerAngle;
  lash.dLashValue1 = in->dLashValue1;
  lash.dLashValue2 = in->dLashValue2;
  lash.dLashValue3 = in->dLashValue3;
  lash.dLashValue4 = in->dLashValue4;
  lash.dLashValue5 = in->dLashValue5;
  lash.dLashValue6 = in->dLashValue6;
  return 1;
}

void GetLashData(int bay, int row, int tier, int corner, SQmLashInfo** out) {
  SQmLashInfo& lash = TierAt(bay, row, tier).Point(corner).Lash();
  CheckNotNull(out, "out pointer");
  *out = &lash;
}

SQmLashInfo* GetLashDataW(int bay, int row, int tier, int corner) {
  return &TierAt(bay, row, tier).Point(corner).Lash();
}

// Gives the address of the record inside the tier, not a copy; the caller must not free it.
void GetOutput(int bay, int row, int tier, SQmOutputInfo** out) {
  SQmOutputInfo& output = TierAt(bay, row, tier).Output();
  CheckNotNull(out, "out pointer");
  *out = &output;
}

SQmOutputInfo* GetOutputW(int bay, int row, int tier) { return &TierAt(bay, row, tier).Output(); }

}  // extern "C"
