// The records that carry the ship model between the host and the library.
//
// Every record is a plain value type with public fields. Init() resets every
// field to its default except the fields marked "kept", which hold values the
// host or the archive gave and which a reset must not lose. Read and Write
// stream a record to and from an archive; both do nothing with a null archive.
#pragma once

#include <TavoCalcAPI/Export.h>

#include <array>
#include <string>
#include <vector>

class CArchive;

// Number of load-case slots in every result array: up to 24 load cases, the
// TOTAL slot after the last case of the rule edition, the rest unused.
constexpr int kTavoCaseSlots = 25;

// One value per load-case slot.
using TavoCaseArray = std::array<double, kTavoCaseSlots>;

// Ship particulars.
struct TAVO_API SQmShipInfo {
  int nRuleEdition;        // rule-edition index; default 3 ("Jul.01.2021")
  std::string szShipName;  // UTF-8
  double dLength;          // rule length L, m
  double dBreadth;         // breadth B, m
  double dDepth;           // moulded depth D, m
  double dDraught;         // draught T, m
  double dBlockCoef;       // block coefficient Cb
  int nBayCount;           // number of bays as counted by the structural operations

  SQmShipInfo();
  void Init();
  void Read(CArchive* ar);
  void Write(CArchive* ar) const;
};

// One bay: its input, its allowables and its bay-level results.
struct TAVO_API SQmBayInfo {
  std::string szBayName;  // UTF-8
  double dGM;             // metacentric height, m
  double dBayPosX;        // longitudinal position, m
  int nServiceRoute;      // service-route index
  int bOnDeck;            // true: deck bay; false: hold bay
  double dBottomGap;      // extra height under the bottom tier, mm
  double dTierGap;        // gap below every tier, mm
  double dMaxLiftDisplacement;
  double dStackGap;                  // transverse gap between adjacent stacks, mm
  double dDeckBaseZ;                 // base level of deck stacks, m
  double dHoldBaseZ;                 // base level of hold stacks, m
  double dLashSupportStiffness;      // stiffness in series with every rod; 0: none
  int bSecondStage;                  // true: the second-stage lashing analysis runs
  double dExtra1, dExtra2, dExtra3;  // host values, never stored in the archive

  double dRefX;       // longitudinal reference (0.45 L)
  double dRollAxisZ;  // height of the roll axis, m
  int nBayNo;         // bay number
  std::wstring strBayText;
  int nTotalRows;
  int nTotalTiers;
  int bUnlashed;               // true when no corner of the bay is marked lashed
  int bForward;                // true when the bay lies in the forward region
  double dCogX, dCogY, dCogZ;  // centre of gravity of the bay's containers, mm
  double dRollAngle;           // degrees
  double dPitchAngle;          // degrees
  double dRollPeriod;          // s
  double dPitchPeriod;         // s
  double dTotalWeight;         // t
  double dMeanUtilPercent;

  int nAllowLashForce;       // kN, default 250
  int nAllowCornerLoad;      // kN, default 848
  int nAllowCornerLoadHigh;  // kN, default 1100
  int nAllowShearForce;      // kN, default 150

  // Stored data; kept by Init.
  double dExtra4, dExtra5;
  int nItemCount;
  std::vector<std::wstring> arrItemName;
  std::vector<double> arrItemValue1;
  std::vector<double> arrItemValue2;
  int nExtraInt;
  double dExtra6;

  SQmBayInfo();
  void Init();
  void Read(CArchive* ar);
  void Write(CArchive* ar) const;
};

// One stack (row) of a bay.
struct TAVO_API SQmRowInfo {
  double dBaseZ;             // level on which the lowest container stands, m
  int nBridgeTier;           // 0: no lashing bridge; n > 0: bridge at tier index n - 1
  double dBridgeHeight;      // mm
  int nRowId;                // kept
  std::wstring strRowLabel;  // kept
  int nFirstTier;            // lowest loaded tier; 0 when none
  int nEndTier;              // one past the highest loaded tier; 0 when none
  bool bMixedLength;
  double dStackWeight;       // t
  double dMaxRatioUnlashed;  // kept
  double dMaxRatioLashed;
  double dBridgeInnerY;  // mm
  double dBridgeOuterY;  // mm
  double dBridgeZ;       // mm, relative to the roll axis
  double dBridgeX;       // mm
  double dRowExtra;      // stored value; not copied by assignment

  SQmRowInfo();
  SQmRowInfo(const SQmRowInfo& other);
  // Copies every field except dRowExtra, which keeps the target's value.
  SQmRowInfo& operator=(const SQmRowInfo& other);
  void Init();
  void Read(CArchive* ar);
  void Write(CArchive* ar) const;
};

// One container position (tier) of a stack.
struct TAVO_API SQmTierInfo {
  int nContainerType;  // container-type index; default 14
  double dWeight;      // t; 0 marks an empty position
  int nWindRatio;      // wind-ratio index
  std::wstring strContainerName;
  double dConWidth;       // m
  double dConLength;      // m
  double dConHeight;      // m
  double dGapBelowTier;   // m; kept
  double dGapBelowStack;  // m
  double dRackStiffness1;
  double dRackStiffness2;
  int nLashState;
  int nTierId;                // kept
  std::wstring strTierLabel;  // kept
  bool bTierFlag;             // kept
  double dCenterX;            // m
  double dCenterY;            // m
  double dCenterZ;            // m, relative to the roll axis
  bool bHighCornerLoad;
  int nTierExtra1;
  int nTierExtra2;
  int nLegacyWindFlag;  // kept; filled only from archives before version 11

  SQmTierInfo();
  SQmTierInfo(const SQmTierInfo& other) = default;
  SQmTierInfo& operator=(const SQmTierInfo& other) = default;
  void Init();
  void Read(CArchive* ar);
  void Write(CArchive* ar) const;
};

// One point of a tier (a corner or the centre), mm.
struct TAVO_API SQmPointInfo {
  double dX;
  double dY;
  double dZ;
  double dW;  // weight in averaging; 1.0 marks a corner reached by a lashing

  SQmPointInfo();
  void Init();
  void Read(CArchive* ar);
  void Write(CArchive* ar) const;
};

// A lashing rod as the host describes it for comparison with a corner's
// lashing: the first twelve fields of SQmLashInfo.
struct TAVO_API STavoLashData {
  int nLashKind = 0;
  int bLashA = 0;
  int bLashB = 0;
  int bLashC = 0;
  int bLashD = 0;
  double dRodE = 0;
  double dRodArea = 0;
  double dRodDiameter = 0;
  double dUpperLength = 0;
  double dLowerLength = 0;
  double dUpperAngle = 0;
  double dLowerAngle = 0;
};

// The lashing at one container corner.
struct TAVO_API SQmLashInfo {
  int nLashKind;  // 2: long lashing over two tiers; -1: none; else one tier
  int bLashA;
  int bLashB;
  int bLashC;
  int bLashD;
  double dRodE;
  double dRodArea;
  double dRodDiameter;
  double dUpperLength;  // mm
  double dLowerLength;  // mm
  double dUpperAngle;   // degrees
  double dLowerAngle;   // degrees
  double dLashValue1;   // default 700
  double dLashValue2, dLashValue3;
  double dLashValue4;  // default 700
  double dLashValue5, dLashValue6;
  int nCornerId;    // kept
  double dKhUpper;  // kN/mm
  double dKhLower;  // kN/mm
  double dUpperForceEnd2;
  double dUpperForceEnd1;
  double dLowerForceEnd2;
  double dLowerForceEnd1;
  bool bLashExtra;  // not stored, not copied by assignment

  SQmLashInfo();
  SQmLashInfo(const SQmLashInfo& other) = default;
  // Copies every field except bLashExtra.
  SQmLashInfo& operator=(const SQmLashInfo& other);
  void Init();
  void Read(CArchive* ar);
  void Write(CArchive* ar) const;

  // True when kind, the four flags, modulus, diameter, both lengths and both
  // angles equal those of rod exactly. The area is not compared.
  bool CompareLashingRod(const STavoLashData& rod) const;
};

// All results of one tier, per load-case slot.
struct TAVO_API SQmOutputInfo {
  // Group A.
  TavoCaseArray arrAccX;
  TavoCaseArray arrAccY;
  TavoCaseArray arrAccZ;
  TavoCaseArray arrWindForceSigned;
  TavoCaseArray arrRackingForce;
  TavoCaseArray arrShearForce;
  TavoCaseArray arrCornerLoadBottom;
  TavoCaseArray arrCornerLoadTop;
  TavoCaseArray arrLiftingForce;
  TavoCaseArray arrRackingForceEnd2;
  TavoCaseArray arrRackingForceEnd1;
  TavoCaseArray arrShearForceEnd2;
  TavoCaseArray arrShearForceEnd1;
  TavoCaseArray arrCornerLoadTopEnd2;
  TavoCaseArray arrCornerLoadBottomEnd2;
  TavoCaseArray arrCornerLoadTopEnd1;
  TavoCaseArray arrCornerLoadBottomEnd1;
  TavoCaseArray arrLiftingForceEnd2;
  TavoCaseArray arrLiftingForceEnd1;
  TavoCaseArray arrUpperLashForceEnd1;
  TavoCaseArray arrLowerLashForceEnd1;
  TavoCaseArray arrUpperLashForceEnd2;
  TavoCaseArray arrLowerLashForceEnd2;

  // Summary block.
  bool bOutFlag1;
  bool bOutFlag2;
  int nCaseRacking;
  int nCaseShear;
  int nCaseCornerLoadBottom;
  int nCaseCornerLoadTop;
  int nCaseLifting;
  int nWorstUnlashed;
  int nCaseRackingEnd2;
  int nCaseShearEnd2;
  int nCaseCornerLoadBottomEnd2;
  int nCaseCornerLoadTopEnd2;
  int nCaseLiftingEnd2;
  int nCaseUpperLashEnd2;
  int nCaseLowerLashEnd2;
  int nCaseRackingEnd1;
  int nCaseShearEnd1;
  int nCaseCornerLoadBottomEnd1;
  int nCaseCornerLoadTopEnd1;
  int nCaseLiftingEnd1;
  int nCaseUpperLashEnd1;
  int nCaseLowerLashEnd1;
  int nWorstEnd2;
  int nWorstEnd1;
  double dMaxRatioUnlashed;
  double dMaxRatioEnd2;
  double dMaxRatioEnd1;
  double dMaxRatioLashed;
  double dLeastExcessRatio;

  // Group B.
  TavoCaseArray arrRackingRatio;
  TavoCaseArray arrShearRatio;
  TavoCaseArray arrCornerLoadBottomRatio;
  TavoCaseArray arrCornerLoadTopRatio;
  TavoCaseArray arrLiftingRatio;
  TavoCaseArray arrRackingRatioEnd2;
  TavoCaseArray arrShearRatioEnd2;
  TavoCaseArray arrCornerLoadBottomRatioEnd2;
  TavoCaseArray arrCornerLoadTopRatioEnd2;
  TavoCaseArray arrLiftingRatioEnd2;
  TavoCaseArray arrRackingRatioEnd1;
  TavoCaseArray arrShearRatioEnd1;
  TavoCaseArray arrCornerLoadBottomRatioEnd1;
  TavoCaseArray arrCornerLoadTopRatioEnd1;
  TavoCaseArray arrLiftingRatioEnd1;
  TavoCaseArray arrUpperLashRatioEnd1;
  TavoCaseArray arrLowerLashRatioEnd1;
  TavoCaseArray arrUpperLashRatioEnd2;
  TavoCaseArray arrLowerLashRatioEnd2;
  TavoCaseArray arrTransverseInertiaForce;
  TavoCaseArray arrVerticalForce;
  TavoCaseArray arrLongitudinalInertiaForce;
  TavoCaseArray arrWindForce;
  TavoCaseArray arrTransverseForce;
  TavoCaseArray arrLongitudinalTopForce;
  TavoCaseArray arrTransverseShear;
  TavoCaseArray arrLongitudinalForce;
  TavoCaseArray arrReserved;
  TavoCaseArray arrTransverseShearEnd2;
  TavoCaseArray arrTransverseShearEnd1;
  TavoCaseArray arrUpperLashHorizontalEnd2;
  TavoCaseArray arrUpperLashHorizontalEnd1;
  TavoCaseArray arrUpperLashVerticalEnd1;
  TavoCaseArray arrUpperLashVerticalEnd2;
  TavoCaseArray arrLowerLashHorizontalEnd2;
  TavoCaseArray arrLowerLashHorizontalEnd1;
  TavoCaseArray arrLowerLashVerticalEnd1;
  TavoCaseArray arrLowerLashVerticalEnd2;
  TavoCaseArray arrLiftingReliefEnd1;
  TavoCaseArray arrLiftingReliefEnd2;

  SQmOutputInfo();
  void Init();
  // Results are never stored: both do nothing.
  void Read(CArchive* ar);
  void Write(CArchive* ar) const;
};
