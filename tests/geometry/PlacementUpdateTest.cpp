// Placement after changes of single positions: SetStackData moves only what
// a new container moves, yet every record must end as a placement of the
// whole bay leaves it, whatever was written before by the other writers of
// the placement inputs.
#include <TavoCalcAPI/TavoCalcAPI.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "geometry/Coordinates.h"
#include "geometry/GeometryTestSupport.h"

namespace {

using namespace geometry_test;

std::uint64_t Bits(double v) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

// Every placed field of the bay against a deep copy of it placed as a whole.
// The expected state comes from that independent path: the copy has no
// memory of earlier placements, so it is placed from its records alone.
// Returns a description of the first differences (empty when none).
std::string DifferencesFromWholePlacement(int b) {
  const CTavoEntBay& bay = theShip().Bay(b);
  const std::unique_ptr<CTavoEntBay> whole = bay.Clone();
  TavoCalc::CalcStackCoordinate(*whole, static_cast<int>(whole->RowCount()), 1);

  std::string out;
  const auto compare = [&](const std::string& where, double got, double want) {
    if (Bits(got) != Bits(want) && out.size() < 2000) {
      out += where + ": " + std::to_string(got) + " instead of " + std::to_string(want) + "\n";
    }
  };
  if (bay.GetInfo().bForward != whole->GetInfo().bForward) out += "bForward differs\n";
  for (std::size_t r = 0; r < bay.RowCount(); ++r) {
    const CTavoEntRow& row = bay.Row(static_cast<std::int64_t>(r));
    for (std::size_t t = 0; t < row.TierCount(); ++t) {
      const CTavoEntTier& got = row.Tier(static_cast<std::int64_t>(t));
      const CTavoEntTier& want = whole->Row(static_cast<std::int64_t>(r)).Tier(static_cast<std::int64_t>(t));
      const std::string at = "row " + std::to_string(r) + " tier " + std::to_string(t);
      const SQmTierInfo& g = got.GetInfo();
      const SQmTierInfo& w = want.GetInfo();
      compare(at + " dGapBelowTier", g.dGapBelowTier, w.dGapBelowTier);
      compare(at + " dGapBelowStack", g.dGapBelowStack, w.dGapBelowStack);
      compare(at + " dCenterX", g.dCenterX, w.dCenterX);
      compare(at + " dCenterY", g.dCenterY, w.dCenterY);
      compare(at + " dCenterZ", g.dCenterZ, w.dCenterZ);
      for (int k = 0; k <= CTavoEntTier::kCenterPoint; ++k) {
        const SQmPointInfo& gp = got.Point(k).GetPointInfo();
        const SQmPointInfo& wp = want.Point(k).GetPointInfo();
        const std::string point = at + " point " + std::to_string(k);
        compare(point + " dX", gp.dX, wp.dX);
        compare(point + " dY", gp.dY, wp.dY);
        compare(point + " dZ", gp.dZ, wp.dZ);
      }
    }
  }
  return out;
}

// Random sequences of SetStackData on small bays of mixed container types,
// with the other writers of placement inputs between them; after every
// SetStackData the bay must be placed as a whole placement places it.
TEST(PlacementAfterChanges, EveryStepEndsAsAPlacementOfTheWholeBay) {
  std::mt19937 rng(20261219);
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };

  for (int round = 0; round < 40; ++round) {
    ResetShip({round % 4, real(120.0, 380.0), 32.0, 16.0, 8.0});
    SQmBayInfo in = DeckBay();
    in.dBayPosX = real(-10.0, 340.0);
    in.dStackGap = pick(0, 1) != 0 ? 25.0 : real(0.0, 80.0);
    in.dTierGap = real(0.0, 20.0);
    in.dBottomGap = real(0.0, 40.0);
    const int rows = pick(1, 6);
    const int tiers = pick(1, 5);
    const int bay = AddStackedBay(in, static_cast<unsigned int>(rows), static_cast<unsigned int>(tiers));
    const auto ub = static_cast<unsigned int>(bay);

    for (int step = 0; step < 40; ++step) {
      const int r = pick(0, rows - 1);
      const int t = pick(0, tiers - 1);
      const int what = pick(0, 15);
      SCOPED_TRACE("round " + std::to_string(round) + " step " + std::to_string(step) + " change " +
                   std::to_string(what) + " at " + std::to_string(r) + " " + std::to_string(t));
      switch (what) {
        case 7:
          AdjustZposOfStack(bay, r, real(1.0, 30.0));
          break;
        case 8: {  // other dimensions and a moved centre, nothing placed
          SQmTierInfo record = TavoInterface::Row::GetTierInfo(bay, r, t);
          record.dConHeight = real(2.0, 3.0);
          record.dConWidth = pick(0, 1) != 0 ? 2.438 : 2.6;
          record.dCenterZ = -1.0;
          TavoInterface::Row::SetTierInfo(bay, r, t, record);
          break;
        }
        case 9: {
          SQmBayInfo record = TavoInterface::Ship::GetBayInfo(ub);
          record.dBayPosX = real(-10.0, 340.0);
          record.dBottomGap = real(0.0, 40.0);
          record.bForward = 1 - record.bForward;
          TavoInterface::Ship::SetBayInfo(ub, record);
          break;
        }
        case 10: {
          SQmShipInfo record = theShip().GetInfo();
          record.dLength = real(120.0, 380.0);
          record.nRuleEdition = pick(0, 3);
          SetShipData(&record);
          break;
        }
        case 11:
          GetBayDataW(bay)->dStackGap = real(0.0, 80.0);
          GetShipDataW()->dLength = real(120.0, 380.0);
          break;
        case 12: {
          SQmPointInfo point;
          point.dX = 1.0;
          TavoInterface::Geom::SetCornerPointInfo(bay, r, t, pick(0, 3), point);
          break;
        }
        case 13: {  // another type, its dimensions taken without placement
          SQmTierInfo record = TavoInterface::Row::GetTierInfo(bay, r, t);
          record.nContainerType = pick(0, 24);
          TavoInterface::Row::SetTierInfo(bay, r, t, record);
          TavoInterface::Row::SetContainerProp(bay, r, t);
          break;
        }
        case 14: {
          TavoInterface::Ship::SetCntOfTotalRow(ub, static_cast<unsigned int>(pick(1, rows)));
          TavoInterface::Ship::ReSetCoordinate();
          break;
        }
        case 15:  // late in a round only: the bay is placed whole from then on
          if (step > 30) GetStackDataW(bay, r, t)->dConLength = real(5.0, 15.0);
          break;
        default: {  // the same type (weight only) or any other type
          const int now = TavoInterface::Row::GetTierInfo(bay, r, t).nContainerType;
          SetContainer(bay, r, t, pick(0, 2) == 0 ? now : pick(0, 24), real(0.0, 30.0));
          const std::string differences = DifferencesFromWholePlacement(bay);
          ASSERT_EQ(differences, "");
        }
      }
    }
  }
}

// Changes whose consequences are worked out by hand. Ship of 200 m in
// edition 1 (k = 0.45, roll axis at 11.2 m, dRefX 90 m); a deck bay on a
// 10 m base without gaps, 3 rows of 3 tiers of 40'x8'x8'6 (2.438 m wide,
// 2.591 m high).
struct EdgeCase {
  const char* name;
  double bayPosX;
  std::function<void(int bay)> change;
  std::function<void(const CTavoEntBay& bay)> check;
};

// z of tier 1 of a row whose tier 0 is 2.896 m high and tier 1 2.591 m:
// tier 0 at 0.45 * 2.896 + 10 - 11.2 = 0.1032, tier 1 at
// 0.1032 + 0.55 * 2.896 + 0.45 * 2.591 = 2.86195.
constexpr double kTier1ZOverHighTier0 = 2.86195;

TEST(PlacementAfterChanges, EdgeCases) {
  const std::vector<EdgeCase> cases = {
      {"WiderTier0MovesTheOtherRows", 100.0, [](int bay) { SetContainer(bay, 1, 0, 11, 5.0); },  // 2.5 m wide
       [](const CTavoEntBay& bay) {
         // Row 1 stays on the centre line; rows 0 and 2 stand at
         // 2.438 / 2 + 2.5 / 2 = 2.469 m from it.
         for (int t = 0; t < 3; ++t) {
           EXPECT_NEAR(bay.Row(0).Tier(t).GetInfo().dCenterY, -2.469, kTol);
           EXPECT_NEAR(bay.Row(1).Tier(t).GetInfo().dCenterY, 0.0, kTol);
           EXPECT_NEAR(bay.Row(2).Tier(t).GetInfo().dCenterY, 2.469, kTol);
         }
       }},
      {"ShorterLastTierTurnsTheBayAft", 152.0,
       [](int bay) {
         EXPECT_EQ(theShip().Bay(bay).GetInfo().bForward, 1);  // 152 m > 0.75 * 200 m
         SetContainer(bay, 2, 2, 1, 5.0);                      // 20 ft: 152 - 6.058 / 2 < 150
       },
       [](const CTavoEntBay& bay) { EXPECT_EQ(bay.GetInfo().bForward, 0); }},
      {"TierRecordWrittenThroughItsPointer", 100.0,
       [](int bay) {
         GetStackDataW(bay, 0, 0)->dConHeight = 2.896;
         SetContainer(bay, 2, 2, 15, 5.0);  // another row, weight only
       },
       [](const CTavoEntBay& bay) {
         EXPECT_NEAR(bay.Row(0).Tier(1).GetInfo().dCenterZ, kTier1ZOverHighTier0, kTol);
       }},
      {"ContainerPropsTakenWithoutPlacement", 100.0,
       [](int bay) {
         SQmTierInfo record = TavoInterface::Row::GetTierInfo(bay, 0, 0);
         record.nContainerType = 17;  // 40'x8'x9'6
         TavoInterface::Row::SetTierInfo(bay, 0, 0, record);
         TavoInterface::Row::SetContainerProp(bay, 0, 0);
         SetContainer(bay, 2, 2, 15, 5.0);
       },
       [](const CTavoEntBay& bay) {
         EXPECT_NEAR(bay.Row(0).Tier(1).GetInfo().dCenterZ, kTier1ZOverHighTier0, kTol);
       }},
      {"BayRecordWrittenThroughItsPointer", 100.0,
       [](int bay) {
         GetBayDataW(bay)->dStackGap = 100.0;  // mm
         SetContainer(bay, 2, 2, 15, 5.0);
       },
       [](const CTavoEntBay& bay) {
         EXPECT_NEAR(bay.Row(0).Tier(0).GetInfo().dCenterY, -2.538, kTol);
         EXPECT_NEAR(bay.Row(2).Tier(2).GetInfo().dCenterY, 2.538, kTol);
       }},
      {"RowRecordWrittenThroughSetRowInfo", 100.0,
       [](int bay) {
         SQmRowInfo row = TavoInterface::Bay::GetRowInfo(static_cast<unsigned int>(bay), 0);
         row.dBaseZ = 12.0;
         TavoInterface::Bay::SetRowInfo(static_cast<unsigned int>(bay), 0, row);
         SetContainer(bay, 2, 2, 15, 5.0);  // another row, weight only
       },
       [](const CTavoEntBay& bay) {
         // 0.45 * 2.591 + 12 - 11.2 = 1.96595, then 2.591 higher per tier.
         EXPECT_NEAR(bay.Row(0).Tier(0).GetInfo().dCenterZ, 1.96595, kTol);
         EXPECT_NEAR(bay.Row(0).Tier(2).GetInfo().dCenterZ, 7.14795, kTol);
       }},
      {"TierAppendedToAnotherRowInTheEntities", 100.0,
       [](int bay) {
         theShip().Bay(bay).Row(0).AppendTier();  // 40'x8' at its record defaults
         SetContainer(bay, 2, 2, 15, 5.0);
       },
       [](const CTavoEntBay& bay) {
         // Tier 2 at 0.45 * 2.591 + 10 - 11.2 + 2 * 2.591 = 5.14795, the new
         // tier 0.55 * 2.591 + 0.45 * 2.438 above it.
         EXPECT_NEAR(bay.Row(0).Tier(3).GetInfo().dCenterZ, 7.6701, kTol);
         EXPECT_NEAR(bay.Row(0).Tier(3).GetInfo().dCenterY, -2.438, kTol);
       }},
      {"RowCountOfItsOwnThenSetStackData", 100.0,
       [](int bay) {
         // Placed as the first of 2 rows: 2.438 / 2 - 2.438 = -1.219 m.
         TavoInterface::Ship::SetCntOfTotalRow(static_cast<unsigned int>(bay), 2);
         TavoInterface::Ship::ReSetCoordinate();
         EXPECT_NEAR(theShip().Bay(bay).Row(0).Tier(0).GetInfo().dCenterY, -1.219, kTol);
         SetContainer(bay, 1, 1, 15, 5.0);  // places the bay's 3 rows
       },
       [](const CTavoEntBay& bay) {
         EXPECT_NEAR(bay.Row(0).Tier(2).GetInfo().dCenterY, -2.438, kTol);
         EXPECT_NEAR(bay.Row(2).Tier(0).GetInfo().dCenterY, 2.438, kTol);
       }},
      {"DirectWriteThenReSetCoordinate", 100.0,
       [](int bay) {
         theShip().Bay(bay).Row(0).Tier(0).Info().dConHeight = 2.896;
         TavoInterface::Ship::ReSetCoordinate();
       },
       [](const CTavoEntBay& bay) {
         EXPECT_NEAR(bay.Row(0).Tier(1).GetInfo().dCenterZ, kTier1ZOverHighTier0, kTol);
       }},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetShip();
    SQmBayInfo in = DeckBay();
    in.dBayPosX = c.bayPosX;
    const int bay = AddStackedBay(in, 3, 3);
    for (int r = 0; r < 3; ++r) TavoTestSupport::LoadRow(bay, r, 15, {10.0, 10.0, 10.0});
    c.change(bay);
    c.check(theShip().Bay(bay));
    EXPECT_EQ(DifferencesFromWholePlacement(bay), "");
  }
}

}  // namespace
