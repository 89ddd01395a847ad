/*
 * Holds a single outcome record for the whole program and turns a place in the model into text.
 * BeginRead sets the record to unfinished, FinishRead or RecordUnreadArchive replaces it, and the
 * two query functions hand it out.
 */
#include "persist/LastRead.h"

#include <sstream>

namespace TavoCalc {

namespace {

using TavoInterface::Ship::ReadPosition;

ReadPosition NotComplete(const std::string& reason) {
  ReadPosition p;
  p.complete = false;
  p.where = reason;
  return p;
}

ReadPosition& Last() {
  static ReadPosition last = NotComplete("no archive has been read");
  return last;
}

void AppendLevel(std::ostringstream& text, const char* name, int index, int count) {
  if (index < 0) {
    return;
  }
  // The position is above 0 only once a level has been written, so the outermost one gets no
  // leading comma.
  if (text.tellp() > 0) {
    text << ", ";
  }
  text << name << ' ' << index + 1 << " of " << count;
}

}  // namespace

void BeginRead() { Last() = NotComplete("the last read did not finish"); }

void FinishRead(const ArchiveReader& in, const std::string& inconsistency) {
  // An early end takes precedence over an inconsistency, which may merely follow from it.
  if (in.EndPlace()) {
    ReadPosition p = *in.EndPlace();
    p.complete = false;
    p.truncated = true;
    p.where = DescribePlace(p);
    Last() = p;
  } else if (!inconsistency.empty()) {
    Last() = NotComplete(inconsistency);
    Last().node = "ship";
  } else {
    Last() = ReadPosition{};
  }
  // Set last, because each branch above replaces the whole record and would wipe the counts.
  Last().absentBays = in.AbsentBays();
  Last().absentRows = in.AbsentRows();
}

void RecordUnreadArchive(const std::string& reason) { Last() = NotComplete(reason); }

void ResetLastRead() { Last() = NotComplete("no archive has been read"); }

std::string DescribePlace(const ReadPosition& place) {
  if (place.node == "ship") {
    return "the ship record";
  }
  std::ostringstream text;
  AppendLevel(text, "bay", place.bay, place.bayCount);
  AppendLevel(text, "row", place.row, place.rowCount);
  AppendLevel(text, "tier", place.tier, place.tierCount);
  AppendLevel(text, "corner", place.corner, 4);
  // These parts have no index of their own and follow the tier, as in "bay 1 of 2, row 3 of 9,
  // tier 2 of 6, centre point".
  if (place.node == "centre" || place.node == "lashing" || place.node == "results") {
    text << (place.node == "centre"    ? ", centre point"
             : place.node == "lashing" ? ", tier lashing"
                                       : ", results");
  }
  return text.str();
}

}  // namespace TavoCalc

namespace TavoInterface {
namespace Ship {

bool LastReadComplete() { return TavoCalc::Last().complete; }

// Returns a copy, which a later read does not change.
ReadPosition LastReadPosition() { return TavoCalc::Last(); }

}  // namespace Ship
}  // namespace TavoInterface
