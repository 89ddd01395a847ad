// A host program built against the installed library: fills a ship through
// the flat interface, reads it back and exits non-zero on any mismatch.
#include <TavoCalcAPI/TavoCalcAPI.h>

#include <cstdio>
#include <string>

namespace {

int g_failures = 0;

template <typename T, typename U>
void Expect(const char* what, const T& actual, const U& expected) {
  if (!(actual == expected)) {
    std::fprintf(stderr, "mismatch: %s\n", what);
    ++g_failures;
  }
}

void CheckShip() {
  SQmShipInfo ship;
  ship.nRuleEdition = 1;
  ship.szShipName = "Install Host \xC3\x98stfold";  // UTF-8 name
  ship.dLength = 294.5;
  ship.dBreadth = 32.25;
  ship.dDepth = 21.5;
  ship.dDraught = 12.0;
  ship.dBlockCoef = 0.65;
  ship.nBayCount = 42;  // not taken over by SetShipData
  SetShipData(&ship);

  SQmShipInfo* copy = nullptr;
  GetShipData(&copy);
  if (copy == nullptr) {
    std::fprintf(stderr, "GetShipData returned no record\n");
    ++g_failures;
    return;
  }
  Expect("nRuleEdition", copy->nRuleEdition, 1);
  Expect("szShipName", copy->szShipName, ship.szShipName);
  Expect("dLength", copy->dLength, 294.5);
  Expect("dBreadth", copy->dBreadth, 32.25);
  Expect("dDepth", copy->dDepth, 21.5);
  Expect("dDraught", copy->dDraught, 12.0);
  Expect("dBlockCoef", copy->dBlockCoef, 0.65);
  Expect("nBayCount after SetShipData", copy->nBayCount, 0);
  ReleaseShipData(copy);
}

void CheckBays() {
  SQmBayInfo bay;
  bay.szBayName = "Bay 14";
  bay.dGM = 1.75;
  bay.dBayPosX = 120.5;
  bay.nServiceRoute = 2;
  bay.bOnDeck = 0;
  bay.nAllowLashForce = 1;  // later fields are not taken over
  int count = 0;
  Expect("AddBayData result", AddBayData(&bay, &count), 1);
  Expect("count after first bay", count, 1);

  bay.szBayName = "Bay 18";
  bay.dGM = 2.5;
  bay.bOnDeck = 1;
  Expect("AddBayData result", AddBayData(&bay, &count), 1);
  Expect("count after second bay", count, 2);
  Expect("nBayCount", GetShipDataW()->nBayCount, 2);

  SQmBayInfo* first = nullptr;
  GetBayData(0, &first);
  if (first == nullptr) {
    std::fprintf(stderr, "GetBayData returned no record\n");
    ++g_failures;
    return;
  }
  Expect("szBayName", first->szBayName, std::string("Bay 14"));
  Expect("dGM", first->dGM, 1.75);
  Expect("dBayPosX", first->dBayPosX, 120.5);
  Expect("nServiceRoute", first->nServiceRoute, 2);
  Expect("bOnDeck", first->bOnDeck, 0);
  Expect("nAllowLashForce keeps its default", first->nAllowLashForce, 250);

  // The copy is the caller's; the W form points into the model.
  GetBayDataW(0)->dGM = 3.0;
  Expect("copy unchanged", first->dGM, 1.75);
  Expect("model changed", GetBayDataW(0)->dGM, 3.0);
  ReleaseBayData(first);

  Expect("second szBayName", GetBayDataW(1)->szBayName, std::string("Bay 18"));
  Expect("second dGM", GetBayDataW(1)->dGM, 2.5);

  // Errors of the library reach the host as its exception type.
  bool raised = false;
  try {
    GetBayDataW(2);
  } catch (const CInvalidArgException& e) {
    raised = std::string(e.what()).find('2') != std::string::npos;
  }
  Expect("bad bay index raises CInvalidArgException naming it", raised, true);

  ResetAll();
  Expect("nBayCount after ResetAll", GetShipDataW()->nBayCount, 0);
}

// The installed header and the loaded library carry the project version.
void CheckVersion() {
  Expect("TAVOCALCAPI_VERSION_STRING", std::string(TAVOCALCAPI_VERSION_STRING),
         std::string(TAVO_EXPECTED_VERSION));
  Expect("TavoGetVersion()", std::string(TavoGetVersion()), std::string(TAVO_EXPECTED_VERSION));
  const std::string joined = std::to_string(TAVOCALCAPI_VERSION_MAJOR) + "." +
                             std::to_string(TAVOCALCAPI_VERSION_MINOR) + "." +
                             std::to_string(TAVOCALCAPI_VERSION_PATCH);
  Expect("version macros", joined, std::string(TAVO_EXPECTED_VERSION));
}

}  // namespace

int main() {
  CheckVersion();
  CheckShip();
  CheckBays();
  if (g_failures != 0) {
    std::fprintf(stderr, "%d mismatches\n", g_failures);
    return 1;
  }
  std::puts("install host: ship and bays read back as written");
  return 0;
}
