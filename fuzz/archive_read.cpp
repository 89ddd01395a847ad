// Reads arbitrary bytes as an archive stream of the versions 8 to 14.
//
// Input: the first byte selects the loading file version (8 + byte % 7); the
// rest is the stream. Whatever the reader makes of it must write and read
// back to the same bytes.
#include <TavoCalcAPI/TavoCalcAPI.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "RoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  theShip().Init();
  IProductInfo::Instance()->SetLoadingFileVersion(8 + data[0] % 7);
  CMemoryArchive in(std::vector<unsigned char>(data + 1, data + size));
  TavoInterface::Ship::Read(&in);

  std::vector<unsigned char> written;
  try {
    written = TavoFuzz::WriteShip();
  } catch (const CInvalidArgException&) {
    // A stream whose nBayCount exceeds the bays it holds cannot be written.
    theShip().Init();
    return 0;
  }
  TavoFuzz::ExpectRoundTrip(written);
  return 0;
}
