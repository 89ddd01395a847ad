// Reads arbitrary bytes as a stream of the layouts before version 8.
//
// Input: the first byte selects the loading file version (byte % 8) and the
// number of bays (1 + byte / 8 % 3); the rest is the stream. No strict prefix
// of the bytes a read used counts as complete (PrefixCheck.h); the model read
// must write as a version 14 stream that reads back to the same bytes.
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
  IProductInfo::Instance()->SetLoadingFileVersion(data[0] % 8);
  const int bays = 1 + data[0] / 8 % 3;
  const std::vector<unsigned char> stream(data + 1, data + size);
  TavoFuzz::ExpectPrefixesIncomplete(
      stream, [bays](CArchive& ar) { TavoInterface::Ship::ReadLowVersionData(bays, &ar); });

  theShip().Init();
  CMemoryArchive in(stream);
  TavoInterface::Ship::ReadLowVersionData(bays, &in);
  if (theShip().BayCount() > static_cast<std::size_t>(bays)) {
    std::abort();
  }

  // The host counts the bays it read before it saves them.
  SQmShipInfo ship = theShip().GetInfo();
  ship.nBayCount = static_cast<int>(theShip().BayCount());
  TavoInterface::Ship::SetInfo(ship);
  const std::vector<unsigned char> written = TavoFuzz::WriteShip();
  TavoFuzz::ExpectRoundTrip(written);
  return 0;
}
