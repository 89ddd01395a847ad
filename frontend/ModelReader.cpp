#include "ModelReader.h"

#include <TavoCalcAPI/TavoCalcAPI.h>

#include <cmath>

#include "ShipParser.h"

namespace tavo_calc {

namespace {

bool Lashes(const SQmLashInfo& lash) { return lash.bLashA != 0 || lash.bLashB != 0 || lash.bLashC != 0; }

std::string TierPath(int b, int r, int t) {
  return "bays[" + std::to_string(b) + "].stacks[" + std::to_string(r) + "].tiers[" + std::to_string(t) + "]";
}

void CheckContainerRecord(const SQmTierInfo& info, const std::string& path) {
  const int type = info.nContainerType;
  if (type < 0 || type >= static_cast<int>(ContainerTypeTable.size())) return;  // CheckShip names it
  const SQmContainerType& catalogue = ContainerTypeTable[static_cast<std::size_t>(type)];
  // The record holds metres, the catalogue millimetres.
  auto differs = [](double metres, double millimetres) {
    return !(std::fabs(metres * 1000.0 - millimetres) < 1e-6);
  };
  if (differs(info.dConWidth, catalogue.width) || differs(info.dConLength, catalogue.length) ||
      differs(info.dConHeight, catalogue.height)) {
    throw InputError(path, "the container record (" + std::to_string(info.dConWidth) + " x " +
                               std::to_string(info.dConLength) + " x " + std::to_string(info.dConHeight) +
                               " m) differs from its container type " + std::to_string(type));
  }
}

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

}  // namespace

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
    desc.windAuto = false;
    for (std::size_t ri = 0; ri < entity.RowCount(); ++ri) {
      const int r = static_cast<int>(ri);
      const CTavoEntRow& row = entity.Row(r);
      StackDesc stack;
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
        if (record.dWeight != 0.0) CheckContainerRecord(record, TierPath(b, r, t));
        for (int c = 0; c < 2; ++c) {
          const SQmLashInfo& lash = tier.Corner(c).GetLashInfo();
          if (record.dWeight != 0.0 && Lashes(lash)) stack.lashing.push_back(LashingOf(lash, b, r, t, c));
        }
      }
      desc.tiersPerStack = std::max(desc.tiersPerStack, static_cast<int>(stack.tiers.size()));
      desc.stacks.push_back(std::move(stack));
    }
    ship.bays.push_back(std::move(desc));
  }
  return ship;
}

int LoadedStackCount() {
  int loaded = 0;
  for (std::size_t b = 0; b < theShip().BayCount(); ++b) {
    const CTavoEntBay& bay = theShip().Bay(static_cast<std::int64_t>(b));
    for (std::size_t r = 0; r < bay.RowCount(); ++r) {
      const CTavoEntRow& row = bay.Row(static_cast<std::int64_t>(r));
      for (std::size_t t = 0; t < row.TierCount(); ++t) {
        if (row.Tier(static_cast<std::int64_t>(t)).GetInfo().dWeight != 0.0) {
          ++loaded;
          break;
        }
      }
    }
  }
  return loaded;
}

}  // namespace tavo_calc
