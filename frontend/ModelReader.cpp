/*
 * Works on a ship model that is already in the library, as after reading an archive, and checks it
 * before it is used. CheckDerivedData has the library work out the derived fields again and
 * compares them with the stored ones; DescribeModel turns the records into a ShipDesc that
 * BuildModel can take. Both throw an InputError with the path of the first record that does not
 * fit. The functions share the global model, and CheckDerivedData writes to it, so the derived
 * fields it leaves behind are the new ones.
 */
#include "ModelReader.h"

#include <TavoCalcAPI/TavoCalcAPI.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

#include "ShipParser.h"

namespace tavo_calc {

namespace {

// Flag D alone does not count as a lashing: a corner with bLashD set and the other three at 0
// gives no entry in the description.
bool Lashes(const SQmLashInfo& lash) { return lash.bLashA != 0 || lash.bLashB != 0 || lash.bLashC != 0; }

// Indices count from 0, so TierPath(0, 2, 1) is "bays[0].stacks[2].tiers[1]".
std::string TierPath(int b, int r, int t) {
  return "bays[" + std::to_string(b) + "].stacks[" + std::to_string(r) + "].tiers[" + std::to_string(t) + "]";
}

void CheckContainerRecord(const SQmTierInfo& info, const std::string& path) {
  const int type = info.nContainerType;
  if (type < 0 || type >= static_cast<int>(ContainerTypeTable.size())) return;  // CheckShip names it
  const SQmContainerType& catalogue = ContainerTypeTable[static_cast<std::size_t>(type)];
  // The record holds metres, the catalogue millimetres.
  auto differs = [](double metres, double millimetres) {
    // The tolerance takes up the rounding of the factor 1000. Written as a negated "less than",
    // the test also reports NaN, for which a plain "greater than" would be false.
    return !(std::fabs(metres * 1000.0 - millimetres) < 1e-6);
  };
  if (differs(info.dConWidth, catalogue.width) || differs(info.dConLength, catalogue.length) ||
      differs(info.dConHeight, catalogue.height)) {
    throw InputError(path, "the container record (" + std::to_string(info.dConWidth) + " x " +
                               std::to_string(info.dConLength) + " x " + std::to_string(info.dConHeight) +
                               " m) differs from its container type " + std::to_string(type));
  }
}

// Makes one description for one corner, with the rod values and the geometry set from the record.
// As the geometry is Given and the rod values are present, a rebuild takes these numbers over and
// does not look them up or calculate them again.
LashingDesc LashingOf(const SQmLashInfo& lash, int b, int r, int t, int c) {
  LashingDesc desc;
  desc.path = TierPath(b, r, t) + ".lashing[corner " + std::to_string(c) + "]";
  desc.tier = t;
  desc.corners = {c};
  desc.kind = lash.nLashKind;
  desc.flagA = lash.bLashA != 0;
  desc.flagB = lash.bLashB != 0;
  desc.flagC = lash.bLashC != 0;
  desc.flagD = lash.bLashD != 0;
  desc.rodE = lash.dRodE;
  desc.rodArea = lash.dRodArea;
  desc.rodDiameter = lash.dRodDiameter;
  desc.geometry = LashGeometry::Given;
  desc.upperLength = lash.dUpperLength;
  desc.lowerLength = lash.dLowerLength;
  desc.upperAngle = lash.dUpperAngle;
  desc.lowerAngle = lash.dLowerAngle;
  return desc;
}

// A flag the library stores as a whole number holds 0 or 1; any other value
// is a damaged record, not a "yes".
void CheckFlag(int value, const std::string& path) {
  if (value != 0 && value != 1) {
    throw InputError(path, "a flag holds 0 or 1, found " + std::to_string(value) + ": the record is damaged");
  }
}

// The derived fields of a tier that the evaluation reads, and those of its
// five points.
struct TierDerived {
  // Held by value: the snapshot has to survive the library's rewriting of the same tier.
  SQmTierInfo info;
  // 0 to 3 are the corners, 4 is the centre point.
  SQmPointInfo points[5];
};

// Used twice for a tier, before and after the derivation is repeated, so that both snapshots are
// filled in the same way.
TierDerived DerivedOf(const CTavoEntTier& tier) {
  TierDerived d{tier.GetInfo(), {}};
  for (int c = 0; c < 4; ++c) d.points[c] = tier.Corner(c).GetPointInfo();
  d.points[4] = tier.Center().GetPointInfo();
  return d;
}

// Throws when a derived value read from the archive is not the one its
// inputs give.
void Compare(double stored, double derived, const std::string& path, const char* field) {
  // Exact equality, without a tolerance: the same calculation on the same inputs is expected to
  // give the same double. NaN equals nothing, itself included, so a stored NaN is reported.
  if (stored == derived) return;
  std::ostringstream text;
  // With max_digits10 digits two different doubles print differently, so the message does not show
  // the same number twice.
  text.precision(std::numeric_limits<double>::max_digits10);
  text << "inconsistent archive: " << field << " is " << stored << " where the ship's data give " << derived
       << ": the record is damaged or was not written by this library";
  throw InputError(path, text.str());
}

// The first and last loaded tier of a row, or -1.
std::pair<int, int> LoadedRange(const CTavoEntRow& row) {
  int first = -1;
  int last = -1;
  for (std::size_t t = 0; t < row.TierCount(); ++t) {
    // A weight of exactly 0 marks an empty position.
    if (row.Tier(static_cast<std::int64_t>(t)).GetInfo().dWeight == 0.0) continue;
    if (first < 0) first = static_cast<int>(t);
    last = static_cast<int>(t);
  }
  return {first, last};
}

// Takes a snapshot of the stored values, lets the library derive them again in place, then
// compares old with new. The snapshot must be complete before the first library call that writes,
// or the new values would be compared with themselves.
void CheckDerivedBay(int b) {
  const SQmShipInfo& ship = TavoInterface::Ship::GetInfo();
  CTavoEntBay& bay = theShip().Bay(b);
  const std::string bayPath = "bays[" + std::to_string(b) + "]";
  // The references of the coordinates.
  Compare(bay.GetInfo().dRefX, TavoInterface::Rule::_2015::GetOx(ship.dLength), bayPath, "dRefX");
  // Rule edition 0 takes the height from depth and draught, the others from breadth and draught.
  Compare(bay.GetInfo().dRollAxisZ,
          ship.nRuleEdition == 0 ? TavoInterface::Rule::_2015::GetOm(ship.dDepth, ship.dDraught)
                                 : TavoInterface::Rule::_2018::GetR(ship.dBreadth, ship.dDraught),
          bayPath, "dRollAxisZ");
  // The tiers the evaluation reads: from the lowest to the highest loaded
  // one of every stack.
  std::vector<std::pair<int, int>> ranges;
  // Indexed by row, then by the tier's distance from the first loaded one: with a range of {2, 4},
  // tier 3 is stored[ri][1].
  std::vector<std::vector<TierDerived>> stored(bay.RowCount());
  int anyRow = -1;
  for (std::size_t ri = 0; ri < bay.RowCount(); ++ri) {
    const CTavoEntRow& row = bay.Row(static_cast<std::int64_t>(ri));
    ranges.push_back(LoadedRange(row));
    // The test t >= 0 keeps the loop from running for an empty row, whose range of -1 to -1 would
    // otherwise ask for tier -1. The two later loops over the ranges rely on it as well.
    for (int t = ranges.back().first; t >= 0 && t <= ranges.back().second; ++t) {
      stored[ri].push_back(DerivedOf(row.Tier(t)));
    }
    // Ends up as the last row with a load. Which loaded row it is does not matter, since placing
    // one of its tiers places the whole bay.
    if (ranges.back().first >= 0) anyRow = static_cast<int>(ri);
  }
  // Without a loaded tier there is nothing to place or to compare; the two references above have
  // been checked by then.
  if (anyRow < 0) return;
  // Derive again: container properties, then the placement of the bay
  // (SetStackData of a tier with its own record places the whole bay), then
  // the lashing bridges.
  for (std::size_t ri = 0; ri < bay.RowCount(); ++ri) {
    for (int t = ranges[ri].first; t >= 0 && t <= ranges[ri].second; ++t) {
      TavoInterface::Row::SetContainerProp(b, static_cast<int>(ri), t);
    }
  }
  // A copy of the tier's own record, so that handing it back to SetStackData leaves the inputs as
  // they were and serves only to start the placement.
  const SQmTierInfo own = bay.Row(anyRow).Tier(ranges[static_cast<std::size_t>(anyRow)].first).GetInfo();
  SetStackData(b, anyRow, ranges[static_cast<std::size_t>(anyRow)].first, &own);
  bool bridges = false;
  std::vector<SQmRowInfo> rows;
  for (std::size_t ri = 0; ri < bay.RowCount(); ++ri) {
    // Copied before SetLashingBridgeData runs, so the bridge coordinates kept here can be set
    // against the ones it derives.
    rows.push_back(bay.Row(static_cast<std::int64_t>(ri)).GetInfo());
    bridges = bridges || rows.back().nBridgeTier > 0;
  }
  if (bridges) TavoInterface::Bay::SetLashingBridgeData(static_cast<unsigned int>(b));
  for (std::size_t ri = 0; ri < bay.RowCount(); ++ri) {
    const CTavoEntRow& row = bay.Row(static_cast<std::int64_t>(ri));
    const std::string rowPath = bayPath + ".stacks[" + std::to_string(ri) + "]";
    // Bridge coordinates are compared just for rows that have a bridge tier; elsewhere they are
    // passed over.
    if (rows[ri].nBridgeTier > 0) {
      const SQmRowInfo& now = row.GetInfo();
      Compare(rows[ri].dBridgeInnerY, now.dBridgeInnerY, rowPath, "dBridgeInnerY");
      Compare(rows[ri].dBridgeOuterY, now.dBridgeOuterY, rowPath, "dBridgeOuterY");
      Compare(rows[ri].dBridgeZ, now.dBridgeZ, rowPath, "dBridgeZ");
      Compare(rows[ri].dBridgeX, now.dBridgeX, rowPath, "dBridgeX");
    }
    for (int t = ranges[ri].first; t >= 0 && t <= ranges[ri].second; ++t) {
      const TierDerived& was = stored[ri][static_cast<std::size_t>(t - ranges[ri].first)];
      const TierDerived now = DerivedOf(row.Tier(t));
      const std::string path = TierPath(b, static_cast<int>(ri), t);
      Compare(was.info.dConWidth, now.info.dConWidth, path, "dConWidth");
      Compare(was.info.dConLength, now.info.dConLength, path, "dConLength");
      Compare(was.info.dConHeight, now.info.dConHeight, path, "dConHeight");
      Compare(was.info.dRackStiffness1, now.info.dRackStiffness1, path, "dRackStiffness1");
      Compare(was.info.dRackStiffness2, now.info.dRackStiffness2, path, "dRackStiffness2");
      Compare(was.info.dGapBelowTier, now.info.dGapBelowTier, path, "dGapBelowTier");
      Compare(was.info.dGapBelowStack, now.info.dGapBelowStack, path, "dGapBelowStack");
      Compare(was.info.dCenterX, now.info.dCenterX, path, "dCenterX");
      Compare(was.info.dCenterY, now.info.dCenterY, path, "dCenterY");
      Compare(was.info.dCenterZ, now.info.dCenterZ, path, "dCenterZ");
      // Same order as TierDerived::points, with the centre last.
      static const char* const kPoint[5] = {"corner 0", "corner 1", "corner 2", "corner 3", "centre point"};
      for (int p = 0; p < 5; ++p) {
        const std::string point = path + " " + kPoint[p];
        Compare(was.points[p].dX, now.points[p].dX, point, "dX");
        Compare(was.points[p].dY, now.points[p].dY, point, "dY");
        Compare(was.points[p].dZ, now.points[p].dZ, point, "dZ");
      }
    }
  }
}

}  // namespace

// Bays are handled in order and the first mismatch ends the check, which leaves the bays after it
// neither derived again nor compared.
void CheckDerivedData() {
  for (std::size_t b = 0; b < theShip().BayCount(); ++b) {
    const SQmBayInfo& bay = theShip().Bay(static_cast<std::int64_t>(b)).GetInfo();
    const std::string path = "bays[" + std::to_string(b) + "]";
    // Copied before CheckDerivedBay, because the comparison below reads the record again after the
    // library has had the chance to rewrite it.
    const int forward = bay.bForward;
    CheckFlag(forward, path + ".bForward");
    CheckDerivedBay(static_cast<int>(b));
    Compare(forward, bay.bForward, path, "bForward");
  }
}

// Reads the model without changing it. Records are checked on the way, so a damaged flag or
// container stops the description instead of being rounded into a plausible one.
ShipDesc DescribeModel() {
  const SQmShipInfo& info = TavoInterface::Ship::GetInfo();
  ShipDesc ship;
  ship.name = info.szShipName;
  ship.ruleEdition = info.nRuleEdition;
  ship.length = info.dLength;
  ship.breadth = info.dBreadth;
  ship.depth = info.dDepth;
  ship.draught = info.dDraught;
  ship.blockCoef = info.dBlockCoef;
  for (std::size_t bi = 0; bi < theShip().BayCount(); ++bi) {
    const int b = static_cast<int>(bi);
    const CTavoEntBay& entity = theShip().Bay(b);
    const SQmBayInfo& bay = entity.GetInfo();
    BayDesc desc;
    desc.name = bay.szBayName;
    desc.number = bay.nBayNo;
    desc.positionX = bay.dBayPosX;
    desc.gm = bay.dGM;
    desc.serviceRoute = bay.nServiceRoute;
    const std::string bayPath = "bays[" + std::to_string(b) + "]";
    // Checked before the conversion to bool below, which would turn a 2 into true.
    CheckFlag(bay.bOnDeck, bayPath + ".bOnDeck");
    CheckFlag(bay.bSecondStage, bayPath + ".bSecondStage");
    desc.onDeck = bay.bOnDeck != 0;
    desc.bottomGap = bay.dBottomGap;
    desc.tierGap = bay.dTierGap;
    desc.stackGap = bay.dStackGap;
    desc.deckBaseZ = bay.dDeckBaseZ;
    desc.holdBaseZ = bay.dHoldBaseZ;
    desc.maxLiftDisplacement = bay.dMaxLiftDisplacement;
    desc.lashSupportStiffness = bay.dLashSupportStiffness;
    desc.secondStage = bay.bSecondStage != 0;
    desc.allowLashForce = bay.nAllowLashForce;
    desc.allowCornerLoad = bay.nAllowCornerLoad;
    desc.allowCornerLoadHigh = bay.nAllowCornerLoadHigh;
    desc.allowShearForce = bay.nAllowShearForce;
    // The ratio of each tier is stated from its record further down, so BuildModel must not work
    // out the wind afresh.
    desc.windAuto = false;
    for (std::size_t ri = 0; ri < entity.RowCount(); ++ri) {
      const int r = static_cast<int>(ri);
      const CTavoEntRow& row = entity.Row(r);
      StackDesc stack;
      // Set for every stack, so a rebuild places each one at its own level and not at the level
      // the bay would give it.
      stack.baseZ = row.GetInfo().dBaseZ;
      stack.bridgeTier = row.GetInfo().nBridgeTier;
      stack.bridgeHeight = row.GetInfo().dBridgeHeight;
      for (std::size_t ti = 0; ti < row.TierCount(); ++ti) {
        const int t = static_cast<int>(ti);
        const CTavoEntTier& tier = row.Tier(t);
        const SQmTierInfo& record = tier.GetInfo();
        TierDesc tierDesc;
        tierDesc.type = record.nContainerType;
        tierDesc.weight = record.dWeight;
        tierDesc.wind = record.nWindRatio;
        stack.tiers.push_back(tierDesc);
        // An empty position has no container whose sizes could be held against the catalogue.
        if (record.dWeight != 0.0) CheckContainerRecord(record, TierPath(b, r, t));
        // Lashings are read from corners 0 and 1; the records of the other corners are not looked
        // at.
        for (int c = 0; c < 2; ++c) {
          const SQmLashInfo& lash = tier.Corner(c).GetLashInfo();
          if (record.dWeight != 0.0) {
            const std::string lashPath = TierPath(b, r, t) + ".lashing[corner " + std::to_string(c) + "]";
            for (const int flag : {lash.bLashA, lash.bLashB, lash.bLashC, lash.bLashD})
              CheckFlag(flag, lashPath);
            // The stiffness of a lower rod is derived from its length whatever
            // the flags; the geometry functions leave it 0 without flag C.
            if (lash.bLashC == 0 && (lash.dLowerLength != 0.0 || lash.dLowerAngle != 0.0)) {
              throw InputError(lashPath, "a lower rod (length " + std::to_string(lash.dLowerLength) +
                                             " mm, angle " + std::to_string(lash.dLowerAngle) +
                                             " degrees) without flag C: the record is damaged");
            }
          }
          // A lashing on an empty position is dropped, without an error.
          if (record.dWeight != 0.0 && Lashes(lash)) stack.lashing.push_back(LashingOf(lash, b, r, t, c));
        }
      }
      // The tallest stack decides: stacks of 5 and 7 tiers raise the value to at least 7. Empty
      // positions count, as they are entries of stack.tiers too.
      desc.tiersPerStack = std::max(desc.tiersPerStack, static_cast<int>(stack.tiers.size()));
      desc.stacks.push_back(std::move(stack));
    }
    ship.bays.push_back(std::move(desc));
  }
  return ship;
}

// Gives every row of a bay the bay's own level, deck or hold, in place of what it had. Just dBaseZ
// is written; the coordinates of the tiers are not derived again here.
void SetBayBaseLevels() {
  for (std::size_t b = 0; b < theShip().BayCount(); ++b) {
    CTavoEntBay& bay = theShip().Bay(static_cast<std::int64_t>(b));
    const SQmBayInfo& info = bay.GetInfo();
    const double base = info.bOnDeck != 0 ? info.dDeckBaseZ : info.dHoldBaseZ;
    for (std::size_t r = 0; r < bay.RowCount(); ++r)
      bay.Row(static_cast<std::int64_t>(r)).Info().dBaseZ = base;
  }
}

// Counts over the whole ship the stacks with at least one tier of non-zero weight.
int LoadedStackCount() {
  int loaded = 0;
  for (std::size_t b = 0; b < theShip().BayCount(); ++b) {
    const CTavoEntBay& bay = theShip().Bay(static_cast<std::int64_t>(b));
    for (std::size_t r = 0; r < bay.RowCount(); ++r) {
      const CTavoEntRow& row = bay.Row(static_cast<std::int64_t>(r));
      for (std::size_t t = 0; t < row.TierCount(); ++t) {
        if (row.Tier(static_cast<std::int64_t>(t)).GetInfo().dWeight != 0.0) {
          ++loaded;
          // One loaded tier settles it, so a stack with three containers adds 1 and not 3.
          break;
        }
      }
    }
  }
  return loaded;
}

}  // namespace tavo_calc
