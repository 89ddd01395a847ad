// The structured accessors of the ship model.
#include <TavoCalcAPI/Interface.h>

#include "geometry/Coordinates.h"
#include "geometry/Stack.h"

namespace {

// Serves the getters and the writes that leave the placement alone. Setters that may invalidate it
// fetch the bay node first.
CTavoEntTier& TierAt(int bay, int row, int tier) { return theShip().Bay(bay).Row(row).Tier(tier); }

}  // namespace

namespace TavoInterface {

// --- Ship -------------------------------------------------------------------

namespace Ship {

unsigned int GetCntOfBay() { return static_cast<unsigned int>(theShip().BayCount()); }

// Reads the count stored in the bay record, which is set separately from the number of rows the
// bay really holds.
unsigned int GetCntOfTotalRow(unsigned int bay) {
  return static_cast<unsigned int>(theShip().Bay(bay).GetInfo().nTotalRows);
}

unsigned int GetCntOfTotalTier(unsigned int bay) {
  return static_cast<unsigned int>(theShip().Bay(bay).GetInfo().nTotalTiers);
}

// Changes the stored number only and adds or removes no row. ReSetCoordinate passes it on as the
// row count that centres the bay: with 5 rows, each 2.5 m wide and without gaps, the first row
// stands at -(2.5 + 2.5) = -5 m.
void SetCntOfTotalRow(unsigned int bay, const unsigned int& count) {
  theShip().Bay(bay).Info().nTotalRows = static_cast<int>(count);
}

// The placement only compares this number with 0, which leaves the bay unplaced; the tiers placed
// are those the rows hold.
void SetCntOfTotalTier(unsigned int bay, const unsigned int& count) {
  theShip().Bay(bay).Info().nTotalTiers = static_cast<int>(count);
}

const SQmShipInfo& GetInfo() { return theShip().GetInfo(); }
void GetInfo(SQmShipInfo& out) { out = theShip().GetInfo(); }
// Replaces the whole record, nBayCount included, unlike SetShipData. Start from the current record
// to keep the count in step with the bays.
void SetInfo(const SQmShipInfo& in) { theShip().Info() = in; }

const SQmBayInfo& GetBayInfo(unsigned int bay) { return theShip().Bay(bay).GetInfo(); }
void GetBayInfo(unsigned int bay, SQmBayInfo& out) { out = theShip().Bay(bay).GetInfo(); }

// Overwrites derived fields too, such as dRefX, dRollAxisZ and the stored totals, so the argument
// should come from GetBayInfo when only a few fields change.
int SetBayInfo(unsigned int bay, const SQmBayInfo& in) {
  CTavoEntBay& node = theShip().Bay(bay);
  node.Info() = in;
  // bForward is a placed field: the next placement places the whole bay.
  node.ForgetPlacement();
  return 1;
}

// The clone is complete before the list of bays is touched. The copy goes to the end, and the bays
// before it keep their indices.
void CopyAndAddBay(unsigned int bay) {
  CTavoEntShip& ship = theShip();
  auto copy = ship.Bay(bay).Clone();
  ship.AppendBay(std::move(copy));
  ship.Info().nBayCount += 1;
}

// Returns how many bays remain: 2 after removing one of three, and 0 both for the last bay removed
// and for a ship that had none. In the empty case the index is not looked at and nBayCount is not
// lowered.
unsigned int RemoveBayAt(unsigned int bay) {
  CTavoEntShip& ship = theShip();
  if (ship.BayCount() == 0) return 0;
  ship.RemoveBayAt(bay);
  ship.Info().nBayCount -= 1;
  return static_cast<unsigned int>(ship.BayCount());
}

}  // namespace Ship

// --- Bay --------------------------------------------------------------------

namespace Bay {

const SQmRowInfo& GetRowInfo(unsigned int bay, unsigned int row) {
  return theShip().Bay(bay).Row(row).GetInfo();
}

void GetRowInfo(unsigned int bay, unsigned int row, SQmRowInfo& out) {
  out = theShip().Bay(bay).Row(row).GetInfo();
}

// No notice to the placement is needed, because MemoHolds compares each row's dBaseZ. The tiers
// themselves stay where they are until the next placement.
int SetRowInfo(unsigned int bay, unsigned int row, const SQmRowInfo& in) {
  theShip().Bay(bay).Row(row).Info() = in;
  return 1;
}

int GetConStackID(int n, int r) { return TavoCalc::StackNumber(n, r); }

}  // namespace Bay

// --- Row --------------------------------------------------------------------

namespace Row {

// Counts the tiers this row really holds, whereas nTotalTiers is one number for the bay.
int GetCntOfTier(int bay, int row) { return static_cast<int>(theShip().Bay(bay).Row(row).TierCount()); }

const SQmTierInfo& GetTierInfo(int bay, int row, int tier) { return TierAt(bay, row, tier).GetInfo(); }

void GetTierInfo(int bay, int row, int tier, SQmTierInfo& out) { out = TierAt(bay, row, tier).GetInfo(); }

int SetTierInfo(int bay, int row, int tier, const SQmTierInfo& in) {
  CTavoEntBay& node = theShip().Bay(bay);
  SQmTierInfo& info = node.Row(row).Tier(tier).Info();
  // Must run before the assignment: it compares the old record with the new, and afterwards the
  // two would be equal and a stale placement would be kept. A change of dWeight alone keeps the
  // placement; a new dConHeight forgets it. Unlike SetStackData, this function moves no tier.
  TavoCalc::NoteTierRecordWrite(node, info, in);
  info = in;
  return 1;
}

}  // namespace Row

// --- Output -----------------------------------------------------------------

namespace Output {

const SQmOutputInfo& GetOutputInfo(int bay, int row, int tier) { return TierAt(bay, row, tier).GetOutput(); }

void GetOutputInfo(int bay, int row, int tier, SQmOutputInfo& out) {
  out = TierAt(bay, row, tier).GetOutput();
}

void SetOutputInfo(int bay, int row, int tier, const SQmOutputInfo& in) {
  TierAt(bay, row, tier).Output() = in;
}

}  // namespace Output

// --- Geom -------------------------------------------------------------------

namespace Geom {

const SQmPointInfo& GetCornerPointInfo(int bay, int row, int tier, int corner) {
  return TierAt(bay, row, tier).Corner(corner).GetPointInfo();
}

void GetCornerPointInfo(int bay, int row, int tier, int corner, SQmPointInfo& out) {
  out = TierAt(bay, row, tier).Corner(corner).GetPointInfo();
}

void SetCornerPointInfo(int bay, int row, int tier, int corner, const SQmPointInfo& in) {
  CTavoEntBay& node = theShip().Bay(bay);
  CTavoEntCorner& point = node.Row(row).Tier(tier).Corner(corner);
  // Compared while the point still holds its old coordinates. The comparison is by bits, so
  // writing -0.0 over 0.0 also counts as a change. Once forgotten, the next placement covers the
  // whole bay and overwrites the point set here.
  TavoCalc::NotePointWrite(node, point.GetPointInfo(), in);
  point.SetPointInfo(in);
}

const SQmPointInfo& GetCenterPointInfo(int bay, int row, int tier) {
  return TierAt(bay, row, tier).Center().GetPointInfo();
}

void GetCenterPointInfo(int bay, int row, int tier, SQmPointInfo& out) {
  out = TierAt(bay, row, tier).Center().GetPointInfo();
}

// CalcBayCenterOfGravity takes x and y from centre points but the height from the tier's dCenterZ,
// so a z written here does not reach dCogZ.
void SetCenterPointInfo(int bay, int row, int tier, const SQmPointInfo& in) {
  CTavoEntBay& node = theShip().Bay(bay);
  CTavoEntCorner& point = node.Row(row).Tier(tier).Center();
  TavoCalc::NotePointWrite(node, point.GetPointInfo(), in);
  point.SetPointInfo(in);
}

const CTavoEntCorner& GetCornerEntity(int bay, int row, int tier, int corner) {
  return TierAt(bay, row, tier).Corner(corner);
}

const CTavoEntCorner& GetCenterEntity(int bay, int row, int tier) { return TierAt(bay, row, tier).Center(); }

}  // namespace Geom

// --- Lash -------------------------------------------------------------------

namespace Lash {

const SQmLashInfo& GetLashInfo(int bay, int row, int tier, int corner) {
  return TierAt(bay, row, tier).Corner(corner).GetLashInfo();
}

void GetLashInfo(int bay, int row, int tier, int corner, SQmLashInfo& out) {
  TierAt(bay, row, tier).Corner(corner).GetLashInfo(out);
}

// Needs no notice to the bay, since lashing does not affect where containers stand.
void SetLashInfo(int bay, int row, int tier, int corner, const SQmLashInfo& in) {
  TierAt(bay, row, tier).Corner(corner).SetLashInfo(in);
}

}  // namespace Lash

}  // namespace TavoInterface
