// The reference catalogues: the fixed vocabulary behind every index field of
// the records (container type, lashing equipment, load case, service route,
// wind ratio, rule edition, entity type). A host built against this header
// shows the same names for the same index values as the library.
#pragma once

#include <TavoCalcAPI/Export.h>

#include <array>

// One container type. Dimensions in mm, racking spring constants in kN/mm.
struct SQmContainerType {
  double width;
  double length;
  double height;
  double rackingStiffness1;  // the softer container end
  double rackingStiffness2;  // the stiffer container end
  const wchar_t* shortName;
  const wchar_t* longName;
};

// One lashing equipment type: nominal diameter (mm) and elastic modulus
// (kN/mm²).
struct SQmLashEquipType {
  double diameter;
  double er;
  const wchar_t* name;
};

inline constexpr std::array<SQmContainerType, 25> ContainerTypeTable = {{
    {2438, 6058, 2438, 3.7, 16.7, L"20'x8'x8'", L" 20ft x 8ft x 8ft "},
    {2438, 6058, 2591, 3.5, 15.4, L"20'x8'x8'6", L" 20ft x 8ft x 8ft 6in "},
    {2438, 6058, 2896, 3.2, 13.3, L"20'x8'x9'6", L" 20ft x 8ft x 9ft 6in "},
    {2438, 7430, 2591, 3.5, 15.4, L"24'x8'x8'6", L" 24ft x 8ft x 8.6ft "},
    {2438, 7430, 2896, 3.2, 13.3, L"24'x8'x9'6", L" 24ft x 8ft x 9ft 6in "},
    {2591, 7430, 2591, 3.5, 15.4, L"24'x8'6x8'6", L" 24ft x 8ft 6in x 8ft 6in "},
    {2591, 7430, 2896, 3.2, 13.3, L"24'x8'6x9'6", L" 24ft x 8ft 6in x 9ft 6in "},
    {2438, 9125, 2438, 3.7, 16.7, L"30'x8'x8'", L" 30ft x 8ft x 8ft "},
    {2438, 9125, 2591, 3.5, 15.4, L"30'x8'x8'6", L" 30ft x 8ft x 8ft 6in "},
    {2438, 10660, 2438, 3.7, 16.7, L"35'x8'x8'", L" 35ft x 8ft x 8ft "},
    {2438, 10660, 2591, 3.5, 15.4, L"35'x8'x8'6", L" 35ft x 8ft x 8ft 6in "},
    {2500, 12192, 2500, 3.7, 16.7, L"40'x2.5x2.5", L" 40ft x 2500mm x 2500mm  Bell"},
    {2500, 12192, 2591, 3.5, 15.4, L"40'x2.5x8'6", L" 40ft x 2500mm x 8.6ft  Euro"},
    {2500, 12192, 2896, 3.2, 13.3, L"40'x2.5'x9'6", L" 40ft x 2500mm x 9.6ft  Euro"},
    {2438, 12192, 2438, 3.7, 16.7, L"40'x8'x8'", L" 40ft x 8ft x 8ft     ISO"},
    {2438, 12192, 2591, 3.5, 15.4, L"40'x8'x8'6", L" 40ft x 8ft x 8ft 6in ISO"},
    {2438, 12192, 2743, 3.3, 14.3, L"40'x8'x9'", L" 40ft x 8ft x 9ft     ISO"},
    {2438, 12192, 2896, 3.2, 13.3, L"40'x8'x9'6", L" 40ft x 8ft x 9ft 6in ISO"},
    {2438, 13103, 2438, 3.7, 16.7, L"43'x8'x8'", L" 43ft x 8ft x 8ft "},
    {2438, 13720, 2896, 3.2, 13.3, L"45'x8'x9'6", L" 45ft x 8ft x 9ft 6in "},
    {2438, 13720, 2903, 3.2, 13.3, L"45'x8'x9'6.5", L" 45ft x 8ft x 9ft 6.5in "},
    {2591, 14630, 2903, 3.2, 13.3, L"48'x8'6x9'6.5", L" 48ft x 8ft 6in x 9ft 6.5in "},
    {2600, 7442, 2896, 3.3, 14.3, L"24'x2.6x9'", L" 24ft x 2600mm x 2896mm "},
    {2600, 14935, 2896, 3.3, 14.3, L"49'x2.6'x9'", L" 49ft x 2600mm x 2896mm "},
    {2591, 16150, 2903, 3.2, 13.3, L"53'x8'6x9'6.5", L" 53ft x 8ft 6in x 9ft 6.5in "},
}};

inline constexpr std::array<SQmLashEquipType, 7> LashEquipTable = {{
    {24.0, 98.0, L"Steel rod(hook type)"},
    {24.0, 140.0, L"Short steel rod(knob type)"},
    {24.0, 175.0, L"Long steel rod(knob type)"},
    {17.1, 90.0, L"Steel wire rope"},
    {18.4, 80.0, L"Steel chain"},
    {0.0, 0.0, L"User Input"},
    {0.0, 0.0, L"None"},
}};

// The 24 load cases of the rule editions "Jul.01.2015" and "Jul.01.2018".
inline constexpr std::array<const wchar_t*, 24> LoadCaseShortNames = {
    L"HSVA1", L"HSVA2", L"HSVA3", L"HSVA4", L"OSVA1", L"OSVA2", L"OSVA3", L"OSVA4",
    L"BSRL1", L"BSRL2", L"BSRL3", L"BSRL4", L"OSPA1", L"OSPA2", L"OSPA3", L"OSPA4",
    L"BSHA1", L"BSHA2", L"BSHA3", L"BSHA4", L"OSPH1", L"OSPH2", L"OSPH3", L"OSPH4",
};

inline constexpr std::array<const wchar_t*, 24> LoadCaseLongNames = {
    L"HSVA-1 (Vertical Acc. in Head sea)",    L"HSVA-2 (Vertical Acc. in Head sea)",
    L"HSVA-3 (Vertical Acc. in Head sea)",    L"HSVA-4 (Vertical Acc. in Head sea)",
    L"OSVA-1 (Vertical Acc. in Oblique sea)", L"OSVA-2 (Vertical Acc. in Oblique sea)",
    L"OSVA-3 (Vertical Acc. in Oblique sea)", L"OSVA-4 (Vertical Acc. in Oblique sea)",
    L"BSRL-1 (Roll Motion in Beam sea)",      L"BSRL-2 (Roll Motion in Beam sea)",
    L"BSRL-3 (Roll Motion in Beam sea)",      L"BSRL-4 (Roll Motion in Beam sea)",
    L"OSPA-1 (Pitch Acc. in Oblique sea)",    L"OSPA-2 (Pitch Acc. in Oblique sea)",
    L"OSPA-3 (Pitch Acc. in Oblique sea)",    L"OSPA-4 (Pitch Acc. in Oblique sea)",
    L"BSHA-1 (Heave Acc. in Beam sea)",       L"BSHA-2 (Heave Acc. in Beam sea)",
    L"BSHA-3 (Heave Acc. in Beam sea)",       L"BSHA-4 (Heave Acc. in Beam sea)",
    L"OSPH-1 (Pitch Motion in Oblique sea)",  L"OSPH-2 (Pitch Motion in Oblique sea)",
    L"OSPH-3 (Pitch Motion in Oblique sea)",  L"OSPH-4 (Pitch Motion in Oblique sea)",
};

// The 6 load cases of the rule editions "Jul.01.2019" and "Jul.01.2021".
inline constexpr std::array<const wchar_t*, 6> LoadCaseShortNames6 = {
    L"BSRL1", L"BSRL2", L"BSHA1", L"BSHA2", L"OSPH1", L"OSPH2",
};

inline constexpr std::array<const wchar_t*, 6> LoadCaseLongNames6 = {
    L"BSRL-1 (Roll Motion in Beam sea)",     L"BSRL-2 (Roll Motion in Beam sea)",
    L"BSHA-1 (Heave Acc. in Beam sea)",      L"BSHA-2 (Heave Acc. in Beam sea)",
    L"OSPH-1 (Pitch Motion in Oblique sea)", L"OSPH-2 (Pitch Motion in Oblique sea)",
};

// The label of the slot that holds the maximum over all load cases.
inline constexpr const wchar_t* TotalCaseName = L"TOTAL (Total Maximum through All Cases)";

inline constexpr std::array<const wchar_t*, 14> ServiceRouteNames = {
    L"Asia-Europe service",
    L"Pacific  service",
    L"Pacific-Atlantic service",
    L"North Sea-Mediterranean Short Sea service",
    L"North Atlantic service",
    L"Asia-South America(West Coast)",
    L"South America(East Coast)-Africa",
    L"Africa-East Asia",
    L"Europe(Rotterdam)-Africa",
    L"Europe(Rotterdam)-South America(Brazil)",
    L"US(NYC)-South America(Brazil)",
    L"Asia - Middle East",
    L"INTRA-Asia",
    L"User-Defined",
};

inline constexpr std::array<const wchar_t*, 4> WindRatioNames = {L"No Wind", L"100%", L"80%", L"50%"};

inline constexpr std::array<const wchar_t*, 4> RuleEditionNames = {L"Jul.01.2015", L"Jul.01.2018",
                                                                   L"Jul.01.2019", L"Jul.01.2021"};

inline constexpr std::array<const wchar_t*, 6> EntityTypeNames = {L"None", L"Ship", L"Bay",
                                                                  L"Row",  L"Tier", L"Lash"};

// Checked readers: an index outside its table raises CInvalidArgException
// naming the catalogue and its range.
namespace TavoCatalog {

TAVO_API const SQmContainerType& ContainerType(int index);
TAVO_API const SQmLashEquipType& LashEquipType(int index);
TAVO_API const wchar_t* LoadCaseShortName(int index);
TAVO_API const wchar_t* LoadCaseLongName(int index);
TAVO_API const wchar_t* LoadCaseShortName6(int index);
TAVO_API const wchar_t* LoadCaseLongName6(int index);
TAVO_API const wchar_t* ServiceRouteName(int index);
TAVO_API const wchar_t* WindRatioName(int index);
TAVO_API const wchar_t* RuleEditionName(int index);
TAVO_API const wchar_t* EntityTypeName(int index);

// Number of load cases of a rule edition: 24 for editions 0 and 1, 6 for 2
// and above. A negative edition raises CInvalidArgException.
TAVO_API int CaseCount(int ruleEdition);

}  // namespace TavoCatalog
