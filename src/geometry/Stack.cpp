// Creation of the block of stacks of a bay and the container data of a tier.
#include "geometry/Stack.h"

#include <TavoCalcAPI/Catalog.h>
#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/FlatApi.h>
#include <TavoCalcAPI/Geometry.h>
#include <TavoCalcAPI/Platform.h>

#include <climits>
#include <cstdint>
#include <string>

#include "geometry/Coordinates.h"

namespace TavoCalc {

namespace {

// Ids are built in 32-bit arithmetic that wraps like the host's integers
// instead of overflowing.
int WrapId(std::uint32_t value) { return static_cast<int>(value); }

// Conversion to unsigned is modulo 2^32, so a bay number of -1 becomes 4294967295 and the
// multiplications that follow wrap with a defined result.
std::uint32_t Bits(int value) { return static_cast<std::uint32_t>(value); }

// Appends the decimal digits of number (a minus sign first when negative),
// with a leading 0 below 10 when padded: the digits std::to_wstring gives,
// without the wide formatting of the C library that a block of a thousand
// positions would otherwise spend most of its numbering in.
void AppendDigits(std::wstring& out, int number, bool padded) {
  if (padded && number < 10) out += L'0';
  if (number < 0) out += L'-';
  std::uint32_t magnitude = number < 0 ? 0u - Bits(number) : Bits(number);
  wchar_t reversed[10];
  int count = 0;
  do {
    reversed[count++] = static_cast<wchar_t>(L'0' + magnitude % 10u);
    magnitude /= 10u;
  } while (magnitude != 0u);
  while (count > 0) out += reversed[--count];
}

// The label of a row: its stack number padded to two digits and a point,
// "00." for the centre row of an odd block.
void SetRowLabel(std::wstring& label, int number, bool centreRow) {
  if (centreRow) {
    label = L"00.";
    return;
  }
  label.clear();
  AppendDigits(label, number, true);
  label += L'.';
}

}  // namespace

// Seven rows give h = 3: index 0 yields 7 - 2 - 0 = 5, index 3 is the centre row 0, and index 6
// yields 2 * (6 - 3) = 6. The caller must keep r within 0 .. n - 1, as nothing is checked here.
int StackNumber(int n, int r) {
  const int h = n / 2;
  if (n % 2 == 0) return r < h ? n - 1 - 2 * r : 2 * (r - h) + 2;
  if (r < h) return n - 2 - 2 * r;
  if (r == h) return 0;
  return 2 * (r - h);
}

void CreateRowTier(CTavoEntBay& bay, int rowCount, int tierCount) {
  const SQmBayInfo& info = bay.GetInfo();
  for (int r = 0; r < rowCount; ++r) {
    CTavoEntRow& row = bay.AppendRow();
    row.Info().dBaseZ = info.bOnDeck != 0 ? info.dDeckBaseZ : info.dHoldBaseZ;
    for (int t = 0; t < tierCount; ++t) row.AppendTier();
  }
}

void SetStackNumbering(CTavoEntBay& bay, int rowCount) {
  const SQmBayInfo& info = bay.GetInfo();
  const bool onDeck = info.bOnDeck != 0;
  const int half = rowCount / 2;
  std::wstring label;
  for (int r = 0; r < rowCount; ++r) {
    CTavoEntRow& row = bay.Row(r);
    const int number = StackNumber(rowCount, r);
    SQmRowInfo& rowInfo = row.Info();
    rowInfo.nRowId = WrapId(Bits(info.nBayNo) * 100u + Bits(number));
    SetRowLabel(rowInfo.strRowLabel, number, rowCount % 2 != 0 && r == half);

    for (std::size_t t = 0; t < row.TierCount(); ++t) {
      CTavoEntTier& tier = row.Tier(static_cast<std::int64_t>(t));
      const int tierNumber = (onDeck ? 82 : 2) + 2 * static_cast<int>(t);
      SQmTierInfo& tierInfo = tier.Info();
      tierInfo.nTierId =
          WrapId((Bits(rowInfo.nRowId) * 500u + static_cast<std::uint32_t>(t)) * 2u + (onDeck ? 82u : 2u));
      // The row label and the tier number, unpadded on deck.
      label = rowInfo.strRowLabel;
      AppendDigits(label, tierNumber, !onDeck);
      tierInfo.strTierLabel = label;
      for (int k = 0; k < 4; ++k) {
        tier.Corner(k).Lash().nCornerId = WrapId(Bits(tierInfo.nTierId) * 10u + Bits(k));
      }
    }
  }
}

void StoreContainerProps(SQmTierInfo& info) {
  const SQmContainerType& type = TavoCatalog::ContainerType(info.nContainerType);
  info.dConWidth = type.width / 1000.0;
  info.dConLength = type.length / 1000.0;
  info.dConHeight = type.height / 1000.0;
  info.dRackStiffness1 = type.rackingStiffness1;
  info.dRackStiffness2 = type.rackingStiffness2;
  info.strContainerName = type.shortName;
}

}  // namespace TavoCalc

extern "C" int CreateStack(unsigned int rowCount, unsigned int tierCount, const int* bayIndex) {
  CTavoEntShip& ship = theShip();
  if (ship.BayCount() == 0) return 0;
  if (bayIndex == nullptr) AfxThrowInvalidArgException("CreateStack: the bay index pointer is null");
  const int bay = *bayIndex;

  // Everything that can fail is checked before the bay changes.
  CTavoEntBay& entity = ship.Bay(bay);
  if (rowCount > static_cast<unsigned int>(INT_MAX) || tierCount > static_cast<unsigned int>(INT_MAX)) {
    AfxThrowInvalidArgException("CreateStack: " + std::to_string(rowCount) + " rows of " +
                                std::to_string(tierCount) + " tiers exceed the largest block");
  }
  TavoCalc::CheckedRuleEdition();

  const int rows = static_cast<int>(rowCount);
  const int tiers = static_cast<int>(tierCount);
  entity.Info().nTotalRows = rows;
  entity.Info().nTotalTiers = tiers;
  // The new block replaces the rows the bay held before.
  entity.RemoveRowAll();
  TavoCalc::CreateRowTier(entity, rows, tiers);
  TavoCalc::SetStackNumbering(entity, rows);
  TavoCalc::SetBayReference(entity);
  TavoCalc::CalcStackCoordinate(entity, rows, tiers);
  TavoCalc::CalcBayCenterOfGravity(entity);
  return 1;
}

namespace TavoInterface {
namespace Row {

void SetContainerProp(int bay, int row, int tier) {
  CTavoEntBay& node = theShip().Bay(bay);
  SQmTierInfo& info = node.Row(row).Tier(tier).Info();
  const SQmTierInfo before = info;
  TavoCalc::StoreContainerProps(info);
  // Nothing is placed: the next placement of the bay places it in full when
  // the dimensions changed.
  TavoCalc::NoteTierRecordWrite(node, before, info);
}

}  // namespace Row
}  // namespace TavoInterface
