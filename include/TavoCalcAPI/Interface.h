// The structured interface: accessors of the ship model grouped by the level
// they address. Every index is checked before use; an index outside its range
// raises CInvalidArgException before the model changes.
#pragma once

#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/Export.h>
#include <TavoCalcAPI/Records.h>

namespace TavoInterface {

namespace Ship {
TAVO_API unsigned int GetCntOfBay();
TAVO_API unsigned int GetCntOfTotalRow(unsigned int bay);
TAVO_API unsigned int GetCntOfTotalTier(unsigned int bay);
TAVO_API void SetCntOfTotalRow(unsigned int bay, const unsigned int& count);
TAVO_API void SetCntOfTotalTier(unsigned int bay, const unsigned int& count);
TAVO_API const SQmShipInfo& GetInfo();
TAVO_API void GetInfo(SQmShipInfo& out);
// Copies every field, nBayCount included.
TAVO_API void SetInfo(const SQmShipInfo& in);
TAVO_API const SQmBayInfo& GetBayInfo(unsigned int bay);
TAVO_API void GetBayInfo(unsigned int bay, SQmBayInfo& out);
TAVO_API int SetBayInfo(unsigned int bay, const SQmBayInfo& in);
// Appends a deep copy of the bay; nBayCount grows by 1.
TAVO_API void CopyAndAddBay(unsigned int bay);
// Removes the bay; returns the number of bays left (0, with nothing changed,
// when the ship has no bays).
TAVO_API unsigned int RemoveBayAt(unsigned int bay);
}  // namespace Ship

namespace Bay {
TAVO_API const SQmRowInfo& GetRowInfo(unsigned int bay, unsigned int row);
// Copies by assignment: out's dRowExtra keeps its value.
TAVO_API void GetRowInfo(unsigned int bay, unsigned int row, SQmRowInfo& out);
TAVO_API int SetRowInfo(unsigned int bay, unsigned int row, const SQmRowInfo& in);
// Stack number of row index r in a bay of n rows: odd numbers falling towards
// the centre line on one side, even numbers rising on the other, 0 for the
// centre row of an odd count.
TAVO_API int GetConStackID(int n, int r);
}  // namespace Bay

namespace Row {
TAVO_API int GetCntOfTier(int bay, int row);
TAVO_API const SQmTierInfo& GetTierInfo(int bay, int row, int tier);
TAVO_API void GetTierInfo(int bay, int row, int tier, SQmTierInfo& out);
// Assigns the whole record; takes no catalogue data, places nothing anew.
TAVO_API int SetTierInfo(int bay, int row, int tier, const SQmTierInfo& in);
}  // namespace Row

namespace Output {
TAVO_API const SQmOutputInfo& GetOutputInfo(int bay, int row, int tier);
TAVO_API void GetOutputInfo(int bay, int row, int tier, SQmOutputInfo& out);
TAVO_API void SetOutputInfo(int bay, int row, int tier, const SQmOutputInfo& in);
}  // namespace Output

namespace Geom {
TAVO_API const SQmPointInfo& GetCornerPointInfo(int bay, int row, int tier, int corner);
TAVO_API void GetCornerPointInfo(int bay, int row, int tier, int corner, SQmPointInfo& out);
TAVO_API void SetCornerPointInfo(int bay, int row, int tier, int corner, const SQmPointInfo& in);
TAVO_API const SQmPointInfo& GetCenterPointInfo(int bay, int row, int tier);
TAVO_API void GetCenterPointInfo(int bay, int row, int tier, SQmPointInfo& out);
TAVO_API void SetCenterPointInfo(int bay, int row, int tier, const SQmPointInfo& in);
TAVO_API const CTavoEntCorner& GetCornerEntity(int bay, int row, int tier, int corner);
TAVO_API const CTavoEntCorner& GetCenterEntity(int bay, int row, int tier);
}  // namespace Geom

namespace Lash {
TAVO_API const SQmLashInfo& GetLashInfo(int bay, int row, int tier, int corner);
TAVO_API void GetLashInfo(int bay, int row, int tier, int corner, SQmLashInfo& out);
// Assigns every field but bLashExtra.
TAVO_API void SetLashInfo(int bay, int row, int tier, int corner, const SQmLashInfo& in);
}  // namespace Lash

}  // namespace TavoInterface
