// Stack geometry and lashing arrangement: the container data of a tier, the
// placement of the whole ship, the lashing-bridge position of the rows, the
// lengths, angles and stiffnesses of the lashings, and the lashing equipment
// catalogue's properties.
//
// The flat commands of this subsystem (CreateStack, AdjustZposOfStack,
// ApplyLashing) are declared in FlatApi.h. CreateStack on a bay that already
// holds rows replaces them: the old rows are destroyed with their tiers and
// the new block is built, numbered and placed as for an empty bay.
//
// Lengths are in mm, angles in degrees from the horizontal, stiffnesses in
// kN/mm. Every index is checked; an index outside its range raises
// CInvalidArgException before anything changes.
#pragma once

#include <TavoCalcAPI/Export.h>

namespace TavoInterface {

namespace Ship {
// Sets the references of every bay (0 .. nBayCount - 1) and places its rows
// and tiers anew with the bay's nTotalRows and nTotalTiers. The bays' centres
// of gravity are not updated. A negative rule edition raises before anything
// changes; an nBayCount above the number of bays raises when the first
// missing bay is reached.
TAVO_API void ReSetCoordinate();
}  // namespace Ship

namespace Bay {
// Writes the lashing-bridge position fields (dBridgeInnerY, dBridgeOuterY,
// dBridgeZ, dBridgeX) of every row with a bridge (nBridgeTier > 0). Nothing
// happens when the bay's nTotalRows or nTotalTiers is 0. A bridge row
// without tier 0 or without tier nBridgeTier - 1 raises, the rows before it
// already written.
TAVO_API void SetLashingBridgeData(unsigned int bay);
}  // namespace Bay

namespace Row {
// Copies the width, length and height (m), the racking spring constants and
// the short name of the tier's container type into the tier. Nothing moves:
// the coordinate pass runs afterwards. A container type outside the
// catalogue raises before the tier changes.
TAVO_API void SetContainerProp(int bay, int row, int tier);
}  // namespace Row

namespace Lash {

// Lengths (mm) and angles (degrees) of the upper and lower lashing of one
// corner, along the container end from its base. They are only returned;
// storing them in the lashing record is the caller's business.
TAVO_API void CalcLengthUsingConGeometry(unsigned int bay, unsigned int row, unsigned int tier,
                                         unsigned int corner, double& upper, double& lower);
TAVO_API void CalcAngleUsingConGeometry(unsigned int bay, unsigned int row, unsigned int tier,
                                        unsigned int corner, double& upper, double& lower);

// The same for lashings that start on the row's lashing bridge. A row
// without bridge (nBridgeTier <= 0) takes the lashing from the bridge level
// without stepping it up.
TAVO_API void CalcLengthUsingLashingBridge(unsigned int bay, unsigned int row, unsigned int tier,
                                           unsigned int corner, double& upper, double& lower);
TAVO_API void CalcAngleUsingLashingBridge(unsigned int bay, unsigned int row, unsigned int tier,
                                          unsigned int corner, double& upper, double& lower);

// Upper (lower) lashing angle of a tier: corner 0's unless it is exactly 0,
// then corner 1's.
TAVO_API double GetUppLashingAngle(unsigned int bay, unsigned int row, unsigned int tier);
TAVO_API double GetLowLashingAngle(unsigned int bay, unsigned int row, unsigned int tier);
// Upper (lower) lashing stiffness of a tier: the larger of corners 0 and 1.
TAVO_API double GetKLforUppLashing(unsigned int bay, unsigned int row, unsigned int tier);
TAVO_API double GetKLforLowLashing(unsigned int bay, unsigned int row, unsigned int tier);

// Properties of a lashing equipment type 0 .. 6; another index raises.
// Nominal diameter, mm.
TAVO_API double Get_OldDia(int equipType);
// Cross-section area of the nominal diameter, mm².
TAVO_API double Get_Area(int equipType);
// Elastic modulus, kN/mm².
TAVO_API double Get_Er(int equipType);

// Horizontal (vertical) stiffness of a rod of modulus E, area A and length
// L at an angle (degrees) from the horizontal: cos² (sin²) of the angle times
// E A / L; 0 for L = 0.
TAVO_API double Calc_Kh_LashRod(double E, double A, double angle, double L);
TAVO_API double Calc_Kv_LashRod(double E, double A, double angle, double L);
// The same from the rod's extents p, q, r along three axes: Kh = E A q² / L³
// and Kv = E A p² r² / (L³ (q² + r²)), with L² = p² + q² + r²; 0 for a rod
// without extent in q and r.
TAVO_API double Calc_Kh_LashRod(double E, double A, double p, double q, double r);
TAVO_API double Calc_Kv_LashRod(double E, double A, double p, double q, double r);

}  // namespace Lash

}  // namespace TavoInterface
