// TEMPORARY: empty archive operations of the records and nodes so that the
// library links while the archive format is being written. Delete this file
// when the real Read/Write definitions land in src/persist.
#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/Records.h>

void SQmShipInfo::Read(CArchive*) {}
void SQmShipInfo::Write(CArchive*) const {}
void SQmBayInfo::Read(CArchive*) {}
void SQmBayInfo::Write(CArchive*) const {}
void SQmRowInfo::Read(CArchive*) {}
void SQmRowInfo::Write(CArchive*) const {}
void SQmTierInfo::Read(CArchive*) {}
void SQmTierInfo::Write(CArchive*) const {}
void SQmPointInfo::Read(CArchive*) {}
void SQmPointInfo::Write(CArchive*) const {}
void SQmLashInfo::Read(CArchive*) {}
void SQmLashInfo::Write(CArchive*) const {}
void SQmOutputInfo::Read(CArchive*) {}
void SQmOutputInfo::Write(CArchive*) const {}
void CTavoEntCorner::Read(CArchive*) {}
void CTavoEntCorner::Write(CArchive*) const {}
void CTavoEntLash::Read(CArchive*) {}
void CTavoEntTier::Read(CArchive*) {}
void CTavoEntTier::Write(CArchive*) {}
void CTavoEntRow::Read(CArchive*) {}
void CTavoEntRow::Write(CArchive*) const {}
void CTavoEntBay::Read(CArchive*) {}
void CTavoEntBay::Write(CArchive*) const {}
void CTavoEntShip::Read(CArchive*) {}
void CTavoEntShip::Write(CArchive*) const {}
