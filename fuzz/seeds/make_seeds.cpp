// Writes the seed corpora of the fuzz targets into <dir>/archive_read and
// <dir>/legacy_read: streams written by the library itself and streams of
// every version built by the tests' own writers, each behind the selector
// byte that the target reads first; and into <dir>/baplie_read small bay plan
// messages of both BAPLIE families.
#include <TavoCalcAPI/TavoCalcAPI.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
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

// Small bay plans: 2.2 with a service string advice, 3.1 with the default
// separators and line breaks, groups, release characters, custom separators.
void WriteBaplieSeeds(const std::string& dir) {
  const std::vector<std::pair<const char*, std::string>> seeds = {
      {"baplie22",
       "UNA:+.? 'UNB+UNOA:2+S+R+261218:0900+REF'UNH+1+BAPLIE:D:95B:UN:SMDG22'BGM++REF+9'"
       "TDT+20+V1+++C:172:20+++CALL:103::NAME'LOC+147+0220982::5'FTX+AAA+++A?+B?:C'MEA+WT++KGM:21000'"
       "MEA+VGM++KGM:20500'DIM+5+CMT:30'TMP+2+-18:CEL'LOC+9+DEHAM'LOC+11+NLRTM'EQD+CN+ABCU1234560+45R1+++5'"
       "LOC+147+0210184::5'MEA+WT++LBR:30000'EQD+CN+ABCU7654321+22G1+++4'DGS+IMD+3+1203'UNT+17+1'UNZ+1+REF'"},
      {"baplie31",
       "UNB+UNOA:3+S+R+20261218:0900+REF'\nUNH+1+BAPLIE:D:13B:UN:SMDG31'\nBGM+658+REF+9'\n"
       "LOC+147+0020082::5'\nEQD+CN+ABCU1234560:6346:5+L5G1:6346:5+++5'\nMEA+AAE+VGM+KGM:25000'\n"
       "LOC+147+0030102::5'\nEQD+BB+X'\nUNT+8+1'\nUNZ+1+REF'\n"},
      {"groups",
       "UNB+UNOA:2+S+R+D+REF'UNG+BAPLIE+S+R+D+G'UNH+1+BAPLIE:D:95B:UN:SMDG21'LOC+147+0060182::5'"
       "MEA+WT++KGM:9000'EQD+CN+ABCU1234560+42G1'UNT+5+1'UNE+1+G'UNZ+1+REF'"},
      {"separators",
       "UNA|*,! ~UNB*UNOA|2*S*R*D*REF~UNH*1*BAPLIE|D|95B|UN|SMDG22~LOC*147*0220182||5~"
       "MEA*VGM**KGM|20500,5~EQD*CN*ABCU1234560*45G1~UNT*5*1~UNZ*1*REF~"},
  };
  std::filesystem::create_directories(dir);
  for (const auto& [name, text] : seeds) std::ofstream(dir + name, std::ios::binary) << text;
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
  WriteBaplieSeeds(dir + "/baplie_read/");
  return 0;
}
