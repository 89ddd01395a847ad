// The lashing data that the old layouts do not carry per corner: lengths,
// angles and stiffnesses of the lashings of every tier below the top of its
// stack, from the container geometry.
#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/Geometry.h>
#include <TavoCalcAPI/Interface.h>

#include "persist/LegacyReader.h"

namespace TavoCalc {

namespace {

// A corner point of the tier above with this weight is reached by a lashing.
constexpr double kLashedMark = 1.0;
// Share of the rod area that a lashing with a lower rod gives its upper rod.
constexpr double kLowerLashAreaShare = 1.5;

// Corner c of tier u = t - 1, whose record copy is below.
void DeriveCorner(int b, int r, int t, int c, SQmTierInfo& below) {
  const int u = t - 1;
  const auto ub = static_cast<unsigned int>(b);
  const auto ur = static_cast<unsigned int>(r);
  const auto uu = static_cast<unsigned int>(u);
  const auto uc = static_cast<unsigned int>(c);

  const SQmPointInfo above = TavoInterface::Geom::GetCornerPointInfo(b, r, t, c);
  SQmLashInfo lash;
  TavoInterface::Lash::GetLashInfo(b, r, u, c, lash);

  if (above.dW == kLashedMark) {
    if (lash.bLashC == 1) {
      lash.dRodArea = lash.dRodArea / kLowerLashAreaShare;
      TavoInterface::Lash::SetLashInfo(b, r, u, c, lash);
    }
    below.nTierExtra1 = 1;
    TavoInterface::Row::SetTierInfo(b, r, u, below);
  }

  double upperLength = 0.0;
  double lowerLength = 0.0;
  double upperAngle = 0.0;
  double lowerAngle = 0.0;
  TavoInterface::Lash::CalcLengthUsingConGeometry(ub, ur, uu, uc, upperLength, lowerLength);
  TavoInterface::Lash::CalcAngleUsingConGeometry(ub, ur, uu, uc, upperAngle, lowerAngle);
  lash.dUpperLength = upperLength;
  lash.dLowerLength = lowerLength;
  lash.dUpperAngle = upperAngle;
  lash.dLowerAngle = lowerAngle;
  TavoInterface::Lash::SetLashInfo(b, r, u, c, lash);

  SQmLashInfo stored;
  TavoInterface::Lash::GetLashInfo(b, r, u, c, stored);
  stored.dKhUpper = TavoInterface::Lash::Calc_Kh_LashRod(lash.dRodE, lash.dRodArea, upperAngle, upperLength);
  stored.dKhLower = TavoInterface::Lash::Calc_Kh_LashRod(lash.dRodE, lash.dRodArea, lowerAngle, lowerLength);
  TavoInterface::Lash::SetLashInfo(b, r, u, c, stored);
}

}  // namespace

void DeriveLegacyLashing(int firstBay) {
  const CTavoEntShip& ship = theShip();
  for (int b = firstBay; b < static_cast<int>(ship.BayCount()); ++b) {
    const int rows = static_cast<int>(ship.Bay(b).RowCount());
    for (int r = 0; r < rows; ++r) {
      const int tiers = TavoInterface::Row::GetCntOfTier(b, r);
      for (int t = 1; t < tiers; ++t) {
        SQmTierInfo below;
        TavoInterface::Row::GetTierInfo(b, r, t - 1, below);
        for (int c = 0; c < 4; ++c) {
          DeriveCorner(b, r, t, c, below);
        }
      }
    }
  }
}

}  // namespace TavoCalc
