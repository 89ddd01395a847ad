// The flat interface: exported functions with C linkage that fill the one
// ship model of the library and read it back, records passing by pointer.
//
// Indices are 0-based; a bay, row, tier or corner index outside its range, a
// null record pointer and a null out pointer raise CInvalidArgException before
// anything is changed.
#pragma once

#include <TavoCalcAPI/Export.h>
#include <TavoCalcAPI/Records.h>

extern "C" {

// Copies the particulars (name, length, breadth, depth, draught, block
// coefficient, rule edition) into the ship record; nBayCount stays.
TAVO_API void SetShipData(const SQmShipInfo* in);
// *out receives a new copy of the ship record; release it with
// ReleaseShipData.
TAVO_API void GetShipData(SQmShipInfo** out);
TAVO_API SQmShipInfo* GetShipDataW();
// Returns the ship to its initial state: record at its defaults, no bays.
// Every pointer handed out before becomes invalid.
TAVO_API void ResetAll();

// Appends a bay whose input fields (szBayName to dExtra3) are taken from *in;
// every later field keeps its default. *outCount receives the number of bays.
// Returns 1.
TAVO_API int AddBayData(const SQmBayInfo* in, int* outCount);
// *out receives a new copy of the bay record; release it with ReleaseBayData.
TAVO_API void GetBayData(int bay, SQmBayInfo** out);
TAVO_API SQmBayInfo* GetBayDataW(int bay);

// Releases a copy made by GetShipData or GetBayData; null is allowed.
TAVO_API void ReleaseShipData(SQmShipInfo* data);
TAVO_API void ReleaseBayData(SQmBayInfo* data);

// Takes nWindRatio, nContainerType and dWeight from *in, gives the tier the
// dimensions of its container type and places the bay anew. Returns 1.
//
// The bay ends placed in every bit as a placement of all its tiers places it,
// but only what the new container moves is placed again (nothing when only
// the weight or the wind ratio changed): the library remembers the bay's
// last placement and sees the changes made through its own functions and
// through the ship and bay records. A host that changes dimensions, gaps or
// positions of tiers directly in the entity records (theShip().Bay(b)...
// Info()) places them with TavoInterface::Ship::ReSetCoordinate. Once
// GetStackData or GetStackDataW has handed out a pointer into a tier record
// of a bay, every SetStackData of that bay places the whole bay, until
// CreateStack creates its rows anew.
TAVO_API int SetStackData(int bay, int row, int tier, const SQmTierInfo* in);
TAVO_API void GetStackData(int bay, int row, int tier, SQmTierInfo** out);
TAVO_API SQmTierInfo* GetStackDataW(int bay, int row, int tier);

// corner 0..3 addresses the corners of the tier, 4 its centre point. Copies
// the equipment, geometry and stored values of *in; the corner id, the
// stiffnesses and the forces keep their values. Returns 1.
TAVO_API int SetLashData(int bay, int row, int tier, int corner, const SQmLashInfo* in);
TAVO_API void GetLashData(int bay, int row, int tier, int corner, SQmLashInfo** out);
TAVO_API SQmLashInfo* GetLashDataW(int bay, int row, int tier, int corner);

TAVO_API void GetOutput(int bay, int row, int tier, SQmOutputInfo** out);
TAVO_API SQmOutputInfo* GetOutputW(int bay, int row, int tier);

// Calculation commands.

// Fills the bay *bayIndex with rowCount rows of tierCount tiers, numbers and
// labels them and places them in ship coordinates. Returns 0 when the ship
// has no bay at all, else 1. Rows the bay already holds are replaced: they
// are destroyed with their tiers before the new block is built. A null
// bayIndex, a bad bay index, a count above INT_MAX or a negative rule
// edition raises CInvalidArgException before the bay changes.
TAVO_API int CreateStack(unsigned int rowCount, unsigned int tierCount, const int* bayIndex);
// Sets the base level of one stack, m, and recomputes the heights of that
// stack's tiers and points and the bay's centre of gravity; x, y and the bay
// references stay as they are.
TAVO_API void AdjustZposOfStack(int bay, int row, double z);
// Derives the stiffness of every lashing of the bay and marks the corners
// that a lashing reaches.
TAVO_API void ApplyLashing(int bay);
// Decides the wind exposure of every tier of the bay from the stack profile.
TAVO_API void ApplyWindEffect(int bay);
// Evaluates the bay: accelerations, forces and utilisations of every tier in
// every load case. Returns 1 when it has computed, 0 when it has not.
// Raises CInvalidArgException before any change for a bad bay index, for
// particulars it cannot work with (ship length or breadth, bay GM not a
// finite number greater than 0, an allowable not greater than 0, a negative
// rule edition), and when model data the evaluation reads are not finite or
// a loaded tier's weight is negative; the message names bay, row, tier (and
// corner) and the field, e.g. "bay 2 row 5 tier 3: dWeight must be a finite
// number of at least 0 t (is nan)". README lists the fields checked.
TAVO_API int Solve(int bay);

}  // extern "C"
