// Reads arbitrary bytes as an archive stream of the versions 8 to 14.
//
// Input: the first byte selects the loading file version (8 + byte % 7); the
// rest is the stream. No strict prefix of the bytes a read used counts as
// complete (PrefixCheck.h); whatever the reader makes of the stream must
// write and read back to the same bytes.
#include <TavoCalcAPI/TavoCalcAPI.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "PrefixCheck.h"
#include "RoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  IProductInfo::Instance()->SetLoadingFileVersion(8 + data[0] % 7);
  const std::vector<unsigned char> stream(data + 1, data + size);
  TavoFuzz::ExpectPrefixesIncomplete(stream, [](CArchive& ar) { TavoInterface::Ship::Read(&ar); });

  theShip().Init();
  CMemoryArchive in(stream);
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
