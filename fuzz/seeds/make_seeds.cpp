// Writes the seed corpora of the fuzz targets into <dir>/archive_read and
// <dir>/legacy_read: streams written by the library itself and streams of
// every version built by the tests' own writers, each behind the selector
// byte that the target reads first.
#include <TavoCalcAPI/TavoCalcAPI.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "persist/CurrentStreams.h"
#include "persist/LegacyStreams.h"
#include "persist/ModelBuild.h"

namespace {

using namespace TavoPersistTest;

void WriteSeed(const std::string& path, unsigned selector, const std::vector<unsigned char>& stream) {
  std::vector<unsigned char> bytes{static_cast<unsigned char>(selector)};
  bytes.insert(bytes.end(), stream.begin(), stream.end());
  CFileArchive file(path, CFileArchive::Mode::Store);
  file.Write(bytes.data(), static_cast<unsigned int>(bytes.size()));
  file.Flush();
}

std::vector<unsigned char> LibraryStream(const ShipLayout& layout) {
  theShip().Init();
  BuildModel(layout);
  CMemoryArchive out;
  TavoInterface::Ship::Write(&out);
  theShip().Init();
  return out.Bytes();
}

// A small ship: one bay of one row of one tier.
ShipLayout SmallShip() {
  Distinct d;
  ShipLayout layout;
  layout.info.szShipName = "small";
  layout.bays.push_back(SampleBay(d, 1, 1, 1));
  layout.info.nBayCount = 1;
  return layout;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  const std::string current = dir + "/archive_read/";
  const std::string legacy = dir + "/legacy_read/";
  std::filesystem::create_directories(current);
  std::filesystem::create_directories(legacy);

  const ShipLayout sample = SampleShip();
  WriteSeed(current + "library_v14", 14 - 8, LibraryStream(sample));
  WriteSeed(current + "library_small_v14", 14 - 8, LibraryStream(SmallShip()));
  WriteSeed(current + "library_empty_v14", 14 - 8, LibraryStream(ShipLayout{}));
  for (int v = 8; v <= 14; ++v) {
    WriteSeed(current + "built_v" + std::to_string(v), static_cast<unsigned>(v - 8), ShipStream(v, sample));
  }

  for (int v = 0; v <= 7; ++v) {
    LegacyDistinct d;
    const std::vector<LegacyBay> one = {SampleLegacyBay(d, {2, 1})};
    const std::vector<LegacyBay> three = {SampleLegacyBay(d, {1}), SampleLegacyBay(d, {}),
                                          SampleLegacyBay(d, {1})};
    WriteSeed(legacy + "built_v" + std::to_string(v) + "_1bay", static_cast<unsigned>(v),
              LegacyStream(v, one));
    WriteSeed(legacy + "built_v" + std::to_string(v) + "_3bays", static_cast<unsigned>(v + 16),
              LegacyStream(v, three));
  }
  return 0;
}
