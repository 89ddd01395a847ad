/*
 * Turns a ship description into calls on the library's global model, one bay after another. For a
 * bay the order is fixed: the bay's record, its stacks, the containers, the wind, the lashing
 * bridges, the lashings corner by corner, and ApplyLashing last. Before a step the session is told
 * the place being worked on, so an error can name it. Indices come from positions in the
 * description, which holds because the model is reset first and bays are added in order.
 */
#include "ModelBuilder.h"

#include <TavoCalcAPI/TavoCalcAPI.h>

#include <cmath>

namespace tavo_calc {

namespace {

constexpr double kPi = 3.141592653589793;

void SetShip(const ShipDesc& ship) {
  SQmShipInfo info;
  info.szShipName = ship.name;
  info.nRuleEdition = ship.ruleEdition;
  info.dLength = ship.length;
  info.dBreadth = ship.breadth;
  info.dDepth = ship.depth;
  info.dDraught = ship.draught;
  info.dBlockCoef = ship.blockCoef;
  SetShipData(&info);
}

// index must be the position the new bay takes in the model, since the record is fetched again by
// it after AddBayData.
void AddBay(const BayDesc& bay, int index) {
  SQmBayInfo info;
  info.szBayName = bay.name;
  info.dGM = bay.gm;
  info.dBayPosX = bay.positionX;
  info.nServiceRoute = bay.serviceRoute;
  info.bOnDeck = bay.onDeck ? 1 : 0;
  info.dBottomGap = bay.bottomGap;
  info.dTierGap = bay.tierGap;
  info.dMaxLiftDisplacement = bay.maxLiftDisplacement;
  info.dStackGap = bay.stackGap;
  info.dDeckBaseZ = bay.deckBaseZ;
  info.dHoldBaseZ = bay.holdBaseZ;
  info.dLashSupportStiffness = bay.lashSupportStiffness;
  info.bSecondStage = bay.secondStage ? 1 : 0;
  int count = 0;
  AddBayData(&info, &count);
  // AddBayData takes the input fields only; the bay number and the
  // allowables are written into the model's record.
  SQmBayInfo* model = GetBayDataW(index);
  model->nBayNo = bay.number;
  model->nAllowLashForce = bay.allowLashForce;
  model->nAllowCornerLoad = bay.allowCornerLoad;
  model->nAllowCornerLoadHigh = bay.allowCornerLoadHigh;
  model->nAllowShearForce = bay.allowShearForce;
}

// wind is passed apart from desc because BuildBay calls this twice for some tiers: first with 0
// for an unstated ratio, later with the stated one.
void SetTier(int bay, int row, int tier, const TierDesc& desc, int wind) {
  SQmTierInfo info;
  info.nContainerType = desc.type;
  info.dWeight = desc.weight;
  info.nWindRatio = wind;
  SetStackData(bay, row, tier, &info);
}

// A value given in the description wins over the one the library has for the lashing kind. The
// area has a middle step: a given diameter without an area yields the area of a full circle, so 20
// gives 20 * 20 * pi / 4, about 314.16.
SQmLashInfo LashRecord(const LashingDesc& lash) {
  SQmLashInfo info;
  info.nLashKind = lash.kind;
  info.bLashA = lash.flagA ? 1 : 0;
  info.bLashB = lash.flagB ? 1 : 0;
  info.bLashC = lash.flagC ? 1 : 0;
  info.bLashD = lash.flagD ? 1 : 0;
  info.dRodE = lash.rodE ? *lash.rodE : TavoInterface::Lash::Get_Er(lash.kind);
  info.dRodDiameter = lash.rodDiameter ? *lash.rodDiameter : TavoInterface::Lash::Get_OldDia(lash.kind);
  if (lash.rodArea) {
    info.dRodArea = *lash.rodArea;
  } else if (lash.rodDiameter) {
    info.dRodArea = *lash.rodDiameter * *lash.rodDiameter * kPi * 0.25;
  } else {
    info.dRodArea = TavoInterface::Lash::Get_Area(lash.kind);
  }
  return info;
}

// Lengths and angles of one corner's lashing, stored with its record. The
// geometry functions read the corner's flags and kind, so the record goes in
// first.
void SetLashing(int bay, int row, const LashingDesc& lash, int corner) {
  SQmLashInfo info = LashRecord(lash);
  SetLashData(bay, row, lash.tier, corner, &info);
  const auto b = static_cast<unsigned int>(bay);
  const auto r = static_cast<unsigned int>(row);
  const auto t = static_cast<unsigned int>(lash.tier);
  const auto c = static_cast<unsigned int>(corner);
  switch (lash.geometry) {
    case LashGeometry::Container:
      TavoInterface::Lash::CalcLengthUsingConGeometry(b, r, t, c, info.dUpperLength, info.dLowerLength);
      TavoInterface::Lash::CalcAngleUsingConGeometry(b, r, t, c, info.dUpperAngle, info.dLowerAngle);
      break;
    case LashGeometry::Bridge:
      TavoInterface::Lash::CalcLengthUsingLashingBridge(b, r, t, c, info.dUpperLength, info.dLowerLength);
      TavoInterface::Lash::CalcAngleUsingLashingBridge(b, r, t, c, info.dUpperAngle, info.dLowerAngle);
      break;
    // Given values are copied as they stand, without a call to the geometry functions.
    case LashGeometry::Given:
      info.dUpperLength = lash.upperLength;
      info.dLowerLength = lash.lowerLength;
      info.dUpperAngle = lash.upperAngle;
      info.dLowerAngle = lash.lowerAngle;
      break;
  }
  // The second call stores the lengths and angles, which were not yet known at the first.
  SetLashData(bay, row, lash.tier, corner, &info);
}

void BuildBay(const BayDesc& bay, int b, Session& session) {
  Place place;
  place.bay = b;
  place.bayName = bay.name;
  session.SetPlace(place);
  AddBay(bay, b);
  const int bayIndex = b;
  if (CreateStack(static_cast<unsigned int>(bay.stacks.size()), static_cast<unsigned int>(bay.tiersPerStack),
                  &bayIndex) != 1) {
    throw LibraryError(place, "CreateStack did not create the stacks");
  }

  bool anyBridge = false;
  for (std::size_t r = 0; r < bay.stacks.size(); ++r) {
    const StackDesc& stack = bay.stacks[r];
    const int row = static_cast<int>(r);
    place.row = row;
    session.SetPlace(place);
    if (stack.bridgeTier > 0) {
      anyBridge = true;
      // Read, changed and written back, so the row's other fields keep their values.
      SQmRowInfo info =
          TavoInterface::Bay::GetRowInfo(static_cast<unsigned int>(b), static_cast<unsigned int>(r));
      info.nBridgeTier = stack.bridgeTier;
      info.dBridgeHeight = stack.bridgeHeight;
      TavoInterface::Bay::SetRowInfo(static_cast<unsigned int>(b), static_cast<unsigned int>(r), info);
    }
    if (stack.baseZ) AdjustZposOfStack(b, row, *stack.baseZ);
    for (std::size_t t = 0; t < stack.tiers.size(); ++t) {
      place.tier = static_cast<int>(t);
      session.SetPlace(place);
      // An unstated wind ratio goes in as 0 and keeps that value unless windAuto is set.
      SetTier(b, row, place.tier, stack.tiers[t], stack.tiers[t].wind.value_or(0));
    }
    // -1 takes the tier out of the place, so a later error is not blamed on the last container
    // handled.
    place.tier = -1;
  }
  place.row = -1;
  session.SetPlace(place);

  if (bay.windAuto) {
    ApplyWindEffect(b);
    // A wind ratio stated in the file stands over the automatic one.
    for (std::size_t r = 0; r < bay.stacks.size(); ++r) {
      for (std::size_t t = 0; t < bay.stacks[r].tiers.size(); ++t) {
        const TierDesc& tier = bay.stacks[r].tiers[t];
        if (!tier.wind) continue;
        place.row = static_cast<int>(r);
        place.tier = static_cast<int>(t);
        session.SetPlace(place);
        // This writes the whole tier record again, so type and weight are passed along with the
        // ratio.
        SetTier(b, place.row, place.tier, tier, *tier.wind);
      }
    }
    place.row = place.tier = -1;
    session.SetPlace(place);
  }
  // Done once for the bay, after the containers are in place and before the lashings, some of
  // which take their geometry from the bridge.
  if (anyBridge) TavoInterface::Bay::SetLashingBridgeData(static_cast<unsigned int>(b));

  for (std::size_t r = 0; r < bay.stacks.size(); ++r) {
    place.row = static_cast<int>(r);
    for (const LashingDesc& lash : bay.stacks[r].lashing) {
      place.tier = lash.tier;
      session.SetPlace(place);
      for (const int corner : lash.corners) SetLashing(b, place.row, lash, corner);
    }
  }
  place.row = place.tier = -1;
  session.SetPlace(place);
  // Called once, after the last corner of the bay has been stored.
  ApplyLashing(b);
}

}  // namespace

// The place is emptied first, so an error from ResetAll or SetShip names no bay, and again at the
// end, so later calls do not inherit the last bay.
void BuildModel(const ShipDesc& ship, Session& session) {
  session.SetPlace(Place{});
  session.Call([&] {
    ResetAll();
    SetShip(ship);
    for (std::size_t b = 0; b < ship.bays.size(); ++b) BuildBay(ship.bays[b], static_cast<int>(b), session);
  });
  session.SetPlace(Place{});
}

}  // namespace tavo_calc
