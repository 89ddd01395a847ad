// What both fuzz targets check after reading: the model that was read writes
// as a stream that reads back into a model writing the same bytes.
#pragma once

#include <TavoCalcAPI/TavoCalcAPI.h>

#include <cstdlib>
#include <vector>

namespace TavoFuzz {

inline std::vector<unsigned char> WriteShip() {
  CMemoryArchive out;
  TavoInterface::Ship::Write(&out);
  return out.Bytes();
}

// Reads written at the current version into an empty ship and aborts unless
// writing gives written again; leaves the ship empty.
inline void ExpectRoundTrip(const std::vector<unsigned char>& written) {
  theShip().Init();
  IProductInfo::Instance()->SetLoadingFileVersion(IProductInfo::Instance()->GetCurrentFileVersion());
  CMemoryArchive again(written);
  TavoInterface::Ship::Read(&again);
  if (WriteShip() != written) {
    std::abort();
  }
  theShip().Init();
}

}  // namespace TavoFuzz
