// Construction, reset and assignment of the records. Their archive
// operations live with the archive format in src/persist.
#include <TavoCalcAPI/Records.h>

#include <cstring>
#include <type_traits>

namespace {

// The fields of the records whose copy assignment is written out field by
// field, in their order. A field added to the record and not here changes
// the record's size (unless it fits into padding between two fields) and
// stops the build: add it here and to the assignment.
struct RowInfoFields {
  double dBaseZ;
  int nBridgeTier;
  double dBridgeHeight;
  int nRowId;
  std::wstring strRowLabel;
  int nFirstTier;
  int nEndTier;
  bool bMixedLength;
  double dStackWeight;
  double dMaxRatioUnlashed;
  double dMaxRatioLashed;
  double dBridgeInnerY;
  double dBridgeOuterY;
  double dBridgeZ;
  double dBridgeX;
  // Listed because it takes up space in the record, although the assignment deliberately leaves
  // the target's value in place.
  double dRowExtra;
};
// Only size and alignment are compared. A second bool right after bMixedLength would normally fit
// into the padding before dStackWeight and pass unnoticed.
static_assert(sizeof(SQmRowInfo) == sizeof(RowInfoFields) && alignof(SQmRowInfo) == alignof(RowInfoFields),
              "SQmRowInfo has a field that SQmRowInfo::operator= does not copy");

struct LashInfoFields {
  int nLashKind;
  int bLashA;
  int bLashB;
  int bLashC;
  int bLashD;
  double dRodE;
  double dRodArea;
  double dRodDiameter;
  double dUpperLength;
  double dLowerLength;
  double dUpperAngle;
  double dLowerAngle;
  double dLashValue1;
  double dLashValue2, dLashValue3;
  double dLashValue4;
  double dLashValue5, dLashValue6;
  int nCornerId;
  double dKhUpper;
  double dKhLower;
  double dUpperForceEnd2;
  double dUpperForceEnd1;
  double dLowerForceEnd2;
  double dLowerForceEnd1;
  // Part of the layout comparison only; operator= keeps the target's own value.
  bool bLashExtra;
};
static_assert(sizeof(SQmLashInfo) == sizeof(LashInfoFields) &&
                  alignof(SQmLashInfo) == alignof(LashInfoFields),
              "SQmLashInfo has a field that SQmLashInfo::operator= does not copy");

// Characters a tier record's container name has room for from the start.
constexpr std::size_t kContainerNameRoom = 13;

}  // namespace

SQmShipInfo::SQmShipInfo() { Init(); }

void SQmShipInfo::Init() {
  // The edition starts at 3, not 0, and a reset also puts a changed edition back to 3.
  nRuleEdition = 3;
  szShipName.clear();
  dLength = 0;
  dBreadth = 0;
  dDepth = 0;
  dDraught = 0;
  dBlockCoef = 0;
  nBayCount = 0;
}

// The numbers listed here are the ones Init leaves alone, so without these initialisers they would
// be indeterminate in a new record.
SQmBayInfo::SQmBayInfo() : dExtra4(0), dExtra5(0), nItemCount(0), nExtraInt(0), dExtra6(0) { Init(); }

void SQmBayInfo::Init() {
  szBayName.clear();
  dGM = 0;
  dBayPosX = 0;
  nServiceRoute = 0;
  // A new bay counts as a deck bay: unless this is changed, CreateStack stands its rows on
  // dDeckBaseZ and numbers the tiers from 82.
  bOnDeck = 1;
  dBottomGap = 0;
  dTierGap = 0;
  dMaxLiftDisplacement = 0;
  dStackGap = 0;
  dDeckBaseZ = 0;
  dHoldBaseZ = 0;
  dLashSupportStiffness = 0;
  bSecondStage = 1;
  dExtra1 = 0;
  dExtra2 = 0;
  dExtra3 = 0;
  dRefX = 0;
  dRollAxisZ = 0;
  // While the bay number is 0, row ids consist of the row number alone: 0 * 100 + 5 = 5.
  nBayNo = 0;
  strBayText.clear();
  nTotalRows = 0;
  nTotalTiers = 0;
  bUnlashed = 1;
  bForward = 0;
  dCogX = 0;
  dCogY = 0;
  dCogZ = 0;
  dRollAngle = 0;
  dPitchAngle = 0;
  dRollPeriod = 0;
  dPitchPeriod = 0;
  dTotalWeight = 0;
  dMeanUtilPercent = 0;
  // These four limits restart at non-zero values, so calling Init on a bay in use discards any
  // limits set for it.
  nAllowLashForce = 250;
  nAllowCornerLoad = 848;
  nAllowCornerLoadHigh = 1100;
  nAllowShearForce = 150;
  // dExtra4 .. dExtra6, the item lists and nExtraInt are kept.
}

// Init keeps the id and dMaxRatioUnlashed, so they get their first value here; the label is a
// string and starts empty by itself.
SQmRowInfo::SQmRowInfo() : nRowId(0), dMaxRatioUnlashed(0) { Init(); }

// Copy construction takes every field, dRowExtra included, and so differs from assignment. Cloning
// a row default-constructs the record and then assigns, which is why the clone does not receive
// dRowExtra.
SQmRowInfo::SQmRowInfo(const SQmRowInfo& other) = default;

// Copies field by field in the order of RowInfoFields above; a new field has to be added in both
// places.
SQmRowInfo& SQmRowInfo::operator=(const SQmRowInfo& other) {
  if (this == &other) return *this;
  // With dRowExtra 2 in the target and 7 in the source, the target still holds 2 afterwards.
  const double keptExtra = dRowExtra;
  dBaseZ = other.dBaseZ;
  nBridgeTier = other.nBridgeTier;
  dBridgeHeight = other.dBridgeHeight;
  nRowId = other.nRowId;
  strRowLabel = other.strRowLabel;
  nFirstTier = other.nFirstTier;
  nEndTier = other.nEndTier;
  bMixedLength = other.bMixedLength;
  dStackWeight = other.dStackWeight;
  dMaxRatioUnlashed = other.dMaxRatioUnlashed;
  dMaxRatioLashed = other.dMaxRatioLashed;
  dBridgeInnerY = other.dBridgeInnerY;
  dBridgeOuterY = other.dBridgeOuterY;
  dBridgeZ = other.dBridgeZ;
  dBridgeX = other.dBridgeX;
  dRowExtra = keptExtra;
  return *this;
}

void SQmRowInfo::Init() {
  dBaseZ = 0;
  nBridgeTier = 0;
  dBridgeHeight = 0;
  // nRowId, strRowLabel and dMaxRatioUnlashed are kept.
  nFirstTier = 0;
  nEndTier = 0;
  bMixedLength = false;
  dStackWeight = 0;
  dMaxRatioLashed = 0;
  dBridgeInnerY = 0;
  dBridgeOuterY = 0;
  dBridgeZ = 0;
  dBridgeX = 0;
  dRowExtra = 0;
}

// The container name is given room for 13 characters, as many as the longest
// name of the catalogue has: giving the position its container type then
// copies the name into that room. Reallocated there instead, the names of
// the new positions cost filling a large bay about 5 % of its time.
SQmTierInfo::SQmTierInfo() : dGapBelowTier(0), nTierId(0), bTierFlag(false), nLegacyWindFlag(0) {
  strContainerName.reserve(kContainerNameRoom);
  Init();
}

void SQmTierInfo::Init() {
  // The default container is written out as literals without a catalogue lookup: 40 ft * 0.3048 =
  // 12.192 and 8 ft * 0.3048 = 2.438 rounded. Changing only nContainerType leaves these sizes in
  // place until SetContainerProp is called.
  nContainerType = 14;
  dWeight = 0;
  nWindRatio = 0;
  strContainerName = L"40'x8'x8'";
  dConWidth = 2.438;
  dConLength = 12.192;
  dConHeight = 2.438;
  // dGapBelowTier, nTierId, strTierLabel, bTierFlag and nLegacyWindFlag are kept.
  dGapBelowStack = 0;
  dRackStiffness1 = 3.5;
  dRackStiffness2 = 15.4;
  nLashState = 0;
  dCenterX = 0;
  dCenterY = 0;
  dCenterZ = 0;
  bHighCornerLoad = false;
  nTierExtra1 = 0;
  nTierExtra2 = 0;
}

SQmPointInfo::SQmPointInfo() { Init(); }

void SQmPointInfo::Init() {
  dX = 0;
  dY = 0;
  dZ = 0;
  // With weight 0 a point contributes nothing to CTavoEntCorner::Average. ApplyLashing sets the
  // weight to 1 where a lashing ends.
  dW = 0;
}

// The id is set here because Init preserves it, which lets a numbered corner be reset without
// being numbered again.
SQmLashInfo::SQmLashInfo() : nCornerId(0) { Init(); }

// Follows the order of LashInfoFields, which has to be extended together with this list. The
// corner id is copied too, so the target takes over the source's id.
SQmLashInfo& SQmLashInfo::operator=(const SQmLashInfo& other) {
  if (this == &other) return *this;
  const bool keptExtra = bLashExtra;
  nLashKind = other.nLashKind;
  bLashA = other.bLashA;
  bLashB = other.bLashB;
  bLashC = other.bLashC;
  bLashD = other.bLashD;
  dRodE = other.dRodE;
  dRodArea = other.dRodArea;
  dRodDiameter = other.dRodDiameter;
  dUpperLength = other.dUpperLength;
  dLowerLength = other.dLowerLength;
  dUpperAngle = other.dUpperAngle;
  dLowerAngle = other.dLowerAngle;
  dLashValue1 = other.dLashValue1;
  dLashValue2 = other.dLashValue2;
  dLashValue3 = other.dLashValue3;
  dLashValue4 = other.dLashValue4;
  dLashValue5 = other.dLashValue5;
  dLashValue6 = other.dLashValue6;
  nCornerId = other.nCornerId;
  dKhUpper = other.dKhUpper;
  dKhLower = other.dKhLower;
  dUpperForceEnd2 = other.dUpperForceEnd2;
  dUpperForceEnd1 = other.dUpperForceEnd1;
  dLowerForceEnd2 = other.dLowerForceEnd2;
  dLowerForceEnd1 = other.dLowerForceEnd1;
  bLashExtra = keptExtra;
  return *this;
}

// With all four flags 0, ApplyLashing treats the corner as unlashed, and the zero lengths make
// both rod stiffnesses 0.
void SQmLashInfo::Init() {
  nLashKind = 0;
  bLashA = 0;
  bLashB = 0;
  bLashC = 0;
  bLashD = 0;
  dRodE = 0;
  dRodArea = 0;
  dRodDiameter = 0;
  dUpperLength = 0;
  dLowerLength = 0;
  dUpperAngle = 0;
  dLowerAngle = 0;
  // This value and dLashValue4 restart at 700, not 0, so a reset record is not all zeros.
  dLashValue1 = 700;
  dLashValue2 = 0;
  dLashValue3 = 0;
  dLashValue4 = 700;
  dLashValue5 = 0;
  dLashValue6 = 0;
  // nCornerId is kept.
  dKhUpper = 0;
  dKhLower = 0;
  dUpperForceEnd2 = 0;
  dUpperForceEnd1 = 0;
  dLowerForceEnd2 = 0;
  dLowerForceEnd1 = 0;
  bLashExtra = false;
}

// Doubles are compared exactly, so a length that differs only by rounding counts as another rod,
// and a NaN never matches. The rod area, dLashValue1 to dLashValue6, stiffnesses, forces and
// corner id take no part.
bool SQmLashInfo::CompareLashingRod(const STavoLashData& rod) const {
  return nLashKind == rod.nLashKind && bLashA == rod.bLashA && bLashB == rod.bLashB && bLashC == rod.bLashC &&
         bLashD == rod.bLashD && dRodE == rod.dRodE && dRodDiameter == rod.dRodDiameter &&
         dUpperLength == rod.dUpperLength && dLowerLength == rod.dLowerLength &&
         dUpperAngle == rod.dUpperAngle && dLowerAngle == rod.dLowerAngle;
}

SQmOutputInfo::SQmOutputInfo() { Init(); }

void SQmOutputInfo::Init() {
  // Every array element and number 0 (all-zero bytes), both flags true.
  static_assert(std::is_trivially_copyable_v<SQmOutputInfo>, "results must stay plain data");
  // Overwriting the bytes is allowed only while the record is trivially copyable. A string member
  // or a virtual function would break that, and the assertion above then stops the build.
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
  // Both flags must be set after the memset, which would otherwise clear them to false.
  bOutFlag1 = true;
  bOutFlag2 = true;
}
