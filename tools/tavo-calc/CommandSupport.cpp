/*
 * Loads a ship archive into the library's one shared model and resolves the bays and stacks named
 * on the command line against that model. An archive passes through a fixed sequence: reset, read,
 * completeness checks, the checks of a description, then the stiffnesses of its rods. The lookups
 * read whatever ship the model holds at that moment, so they give useful answers only after it has
 * been loaded or built. They return plain indices and report a name they cannot resolve as an
 * InputError.
 */
#include "CommandSupport.h"

#include <TavoCalcAPI/TavoCalcAPI.h>

#include <algorithm>
#include <iostream>

#include "ModelReader.h"
#include "Names.h"
#include "ShipChecks.h"
#include "ShipParser.h"

namespace tavo_calc {

namespace {

// A name's position in the result is its bay's index, which FindBay returns as it stands.
std::vector<std::string> BayNames() {
  std::vector<std::string> names;
  for (std::size_t b = 0; b < theShip().BayCount(); ++b) {
    names.push_back(theShip().Bay(static_cast<std::int64_t>(b)).GetInfo().szBayName);
  }
  return names;
}

// At most eight digits, so the largest value, 99999999, fits an int and std::stoi on an accepted
// text cannot throw. Signs and blanks are refused.
bool IsIndex(const std::string& text) {
  return !text.empty() && text.size() < 9 && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

const char* ToolVersion() { return TAVO_CALC_VERSION; }

std::string VersionText() {
  return std::string("tavo-calc ") + ToolVersion() + " (TavoCalcAPI library " + LibraryVersion() + ")";
}

Provenance RunProvenance(std::vector<InputFile> inputs) {
  return MakeProvenance("tavo-calc", ToolVersion(), std::move(inputs));
}

std::vector<Warning> ReadArchiveModel(const std::string& archiveFile, int fileVersion, bool allowZeroMotion,
                                      Session& session) {
  // The reset comes before the file is opened, so the former ship is gone even when the opening
  // fails.
  session.Call([] { ResetAll(); });
  std::string failure;
  bool trailing = false;
  try {
    CFileArchive archive(archiveFile, CFileArchive::Mode::Load);
    // The version goes to the shared product record, not to the archive object, so it has to be
    // set before Ship::Read.
    IProductInfo::Instance()->SetLoadingFileVersion(fileVersion);
    TavoInterface::Ship::Read(&archive);
    // The file holds the ship alone: a byte after it means that a count
    // read was not the one written.
    unsigned char next = 0;
    trailing = archive.Read(&next, 1) == 1;
  } catch (const std::exception& e) {
    // Kept instead of thrown on, so that the read position below can say where the reading
    // stopped; the text is then added in brackets.
    failure = e.what();
  }
  const std::string version = " (read as an archive of version " + std::to_string(fileVersion) +
                              ": is that its version? see --file-version); nothing was evaluated";
  const TavoInterface::Ship::ReadPosition read = TavoInterface::Ship::LastReadPosition();
  if (!read.complete) {
    throw InputError(archiveFile, (read.truncated ? "incomplete archive: it ends inside " + read.where
                                                  : "inconsistent archive: " + read.where) +
                                      (failure.empty() ? "" : " (" + failure + ")") + version);
  }
  if (!failure.empty()) throw InputError(archiveFile, "cannot read the archive: " + failure + version);
  if (trailing) {
    throw InputError(archiveFile,
                     "inconsistent archive: bytes follow the end of the ship (a count in it is "
                     "damaged, or it is not an archive of this version)" +
                         version);
  }
  // The version that brought a stack's own base level.
  constexpr int kStackBaseVersion = 14;
  // An archive of version 13 gets its levels here, one of version 14 keeps those it stored. This
  // precedes DescribeModel, so the checks run on the completed model.
  if (fileVersion < kStackBaseVersion) SetBayBaseLevels();
  // Everything read passes the checks of a description file.
  ShipDesc ship;
  try {
    ship = DescribeModel();
    if (LoadedStackCount() == 0) throw InputError("", "the archive holds no loaded stack");
    CheckShip(ship);
    CheckDerivedData();
    CheckMotion(ship, allowZeroMotion);
  } catch (const InputError& e) {
    // Rethrown under the archive's name with the version hint, which also gives the unnamed error
    // above its source.
    throw InputError(archiveFile, e.what() + version);
  }
  std::vector<Warning> warnings = StowageWarnings(ship);
  // The stiffnesses are derived data: derive them from the stored rods.
  for (std::size_t b = 0; b < theShip().BayCount(); ++b) {
    // The place is set before the call so that a message from ApplyLashing can be tied to its bay;
    // after the loop it is cleared again.
    Place place;
    place.bay = static_cast<int>(b);
    place.bayName = theShip().Bay(place.bay).GetInfo().szBayName;
    session.SetPlace(place);
    session.Call([&] { ApplyLashing(place.bay); });
  }
  session.SetPlace(Place{});
  for (Warning& w : session.TakeWarnings()) warnings.push_back(std::move(w));
  return warnings;
}

void PrintWarnings(const std::vector<Warning>& warnings) {
  for (const Warning& w : warnings) {
    std::cerr << "tavo-calc: warning: " << w.place.Describe() << ": " << w.text << "\n";
  }
}

void PrintPlanWarnings(const PlanSummary& plan) {
  for (const std::string& w : plan.warnings)
    std::cerr << "tavo-calc: warning: " << plan.source << ": " << w << "\n";
}

// A bay given by its name, or else by its index.
int FindBay(const std::string& wanted, const std::string& option) {
  const std::vector<std::string> names = BayNames();
  // Names win over indices: if bay 0 is named "2", the text "2" gives bay 0, not bay 2. Of equal
  // names the first is taken.
  for (std::size_t b = 0; b < names.size(); ++b) {
    if (names[b] == wanted) return static_cast<int>(b);
  }
  if (IsIndex(wanted) && std::stoi(wanted) < static_cast<int>(names.size())) return std::stoi(wanted);
  std::string known;
  for (const std::string& name : names) known += (known.empty() ? "\"" : ", \"") + name + "\"";
  throw InputError(option, "no bay \"" + wanted + "\" (bays: " + known + ", or an index from 0)");
}

std::vector<int> SelectBays(const std::vector<std::string>& wanted) {
  std::vector<int> bays;
  if (wanted.empty()) {
    for (std::size_t b = 0; b < theShip().BayCount(); ++b) bays.push_back(static_cast<int>(b));
  }
  for (const std::string& w : wanted) {
    // Comparing indices finds a repeat even when a bay is given once by name and once by index.
    // The result keeps the order of the command line.
    const int bay = FindBay(w, "--bay");
    // Evaluated twice, a bay would count twice in the verdict.
    if (std::find(bays.begin(), bays.end(), bay) != bays.end()) {
      throw InputError("--bay", "bay \"" + theShip().Bay(bay).GetInfo().szBayName + "\" (\"" + w +
                                    "\") is selected twice");
    }
    bays.push_back(bay);
  }
  return bays;
}

// A stack given by its label (e.g. "05"), or else by its row index.
int FindRow(int bay, const std::string& wanted) {
  const CTavoEntBay& entity = theShip().Bay(bay);
  for (std::size_t r = 0; r < entity.RowCount(); ++r) {
    std::string label = ToUtf8(entity.Row(static_cast<std::int64_t>(r)).GetInfo().strRowLabel);
    // One final dot is dropped from the label, so the stored "05." is found as "05".
    if (!label.empty() && label.back() == '.') label.pop_back();
    if (label == wanted) return static_cast<int>(r);
  }
  // Reached only when no label matches: "05" then means row 5, provided the bay has at least six
  // rows.
  if (IsIndex(wanted) && std::stoi(wanted) < static_cast<int>(entity.RowCount())) return std::stoi(wanted);
  throw InputError("--row", "no stack \"" + wanted + "\" in bay " + entity.GetInfo().szBayName +
                                " (a stack label such as \"05\", or a row index 0.." +
                                std::to_string(entity.RowCount() - 1) + ")");
}

}  // namespace tavo_calc
