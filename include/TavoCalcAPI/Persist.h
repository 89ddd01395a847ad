// Persistence of the ship model in the host's archive: the file version
// holder and the readers and writer of the whole model.
//
// The stream carries no version of its own. The library always writes the
// current version (14); before reading, the host declares the version of the
// stream with IProductInfo::Instance()->SetLoadingFileVersion. Streams of
// versions 8 to 14 are read by Ship::Read, older ones by
// Ship::ReadLowVersionData. Results are never stored: after reading, run
// Solve again. docs/archive-format.md describes the byte format.
#pragma once

#include <TavoCalcAPI/Export.h>

#include <string>

class CArchive;

// The version holder: the version the library writes and the version of the
// stream being read. There is one instance, reached through Instance().
class TAVO_API IProductInfo {
 public:
  // The loading file version starts at the current version. The first
  // instance constructed while there is none registers itself as the
  // instance.
  IProductInfo();
  // Copies the loading file version.
  IProductInfo(const IProductInfo& other);
  IProductInfo& operator=(const IProductInfo& other);
  // An instance that is the registered one unregisters itself.
  virtual ~IProductInfo();

  // The version the library writes: 14.
  virtual int GetCurrentFileVersion() const;
  // The version that the readers follow.
  virtual int GetLoadingFileVersion() const;
  virtual void SetLoadingFileVersion(int version);

  // The one instance, created on first use.
  static IProductInfo* Instance();

 private:
  static IProductInfo* m_pInstance;
  int m_nLoadingFileVersion;
};

namespace TavoInterface {
namespace Ship {

// Writes the whole model of theShip() in the current format; nothing for a
// null archive. Raises CInvalidArgException when the ship's nBayCount exceeds
// its number of bays (after the ship record) or a bay's item lists hold fewer
// than its nItemCount elements; the stream written so far is then incomplete.
TAVO_API void Write(CArchive* ar);

// Reads a stream of the loading file version (8 to 14) into theShip(),
// replacing its bays; nothing for a null archive or a version below 8. A
// stream that ends early raises no error: the nodes read until its end are
// kept, the fields beyond it keep their prior values.
TAVO_API void Read(CArchive* ar);

// Reads nBays bays of a stream of the loading file version 0 to 7 and
// appends them to theShip() (meant for a ship without bays, where stream bay
// i becomes bay i), with the results the stream carries; then derives the
// lashing lengths, angles and stiffnesses of every tier below the top of its
// stack. Nothing for a null archive or nBays <= 0. Of the ship record only
// nBayCount changes: it becomes the number of bays the ship holds, so that a
// model saved afterwards holds every bay read.
TAVO_API void ReadLowVersionData(int nBays, CArchive* ar);

// Where the last read (Read or ReadLowVersionData) stopped, as far as the
// stream declared it. Indices are 0-based; a count is the one the stream
// declared (for the legacy layouts, the bay count is the nBays asked for).
struct ReadPosition {
  // Every node, record and item that the stream declared was read (and, for
  // version 14, the ship record's bay count equals the bays read).
  bool complete = true;
  // The stream ended before everything it declared (false when it was read
  // to its end and found inconsistent, or when nothing was read).
  bool truncated = false;
  // The kind of node being read when the stream ended: "ship", "bay", "row",
  // "tier", "corner", "centre", "lashing", "results"; empty when complete.
  std::string node;
  int bay = -1, bayCount = 0;
  int row = -1, rowCount = 0;
  int tier = -1, tierCount = 0;
  int corner = -1;  // 0..3 for a corner node, else -1
  // Bay and row entries that the stream marks absent (presence byte 0,
  // versions 9 to 14); the reader skips them. Our writer never writes one,
  // so a count above 0 in a file of this library points to damage or to a
  // wrong loading file version. Counted for every read, complete or not.
  int absentBays = 0, absentRows = 0;
  // Readable and 1-based, e.g. "bay 2 of 4, row 5 of 9, tier 3 of 6"; for a
  // read that was not complete for another reason, that reason. Empty when
  // complete.
  std::string where;
};

// True only when the last read, of either kind, found every node, record and
// item that the stream declared (for version 14 also the declared bay count
// equals the bays read). Bytes after the last item are not read, so a stream
// read at a wrong loading file version can come out complete with a model
// that makes no sense: check the content too (for versions 8 to 13, compare
// the ship record's nBayCount with the bays read). False before any read, after ResetAll, and after a
// read that read nothing (a null archive, a loading file version the reader
// does not read, nBays <= 0).
TAVO_API bool LastReadComplete();
// The details of the last read; before any read and after ResetAll:
// complete false, node empty, where "no archive has been read".
TAVO_API ReadPosition LastReadPosition();

}  // namespace Ship
}  // namespace TavoInterface
