/*
 * Turns the text of a BAPLIE interchange into a StowagePlan. ReadBaplie hands each segment to one
 * Reader, which gathers what follows a LOC+147 in a single open Location; Close then files it as a
 * container, among the others that are not evaluated, or as a warning. Errors in the data throw an
 * EdifactError, while doubts about completeness go to notWhole and lesser oddities to warnings.
 * Checks between positions wait for Finish, because they need the whole list. The decimal mark
 * must be set before the first weight is read.
 */
#include "Baplie.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <unordered_map>

#include "ShipChecks.h"
#include "ShipParser.h"

namespace tavo_calc {

namespace {

constexpr double kKgPerPound = 0.45359237;
// No container weighs less, even empty (its tare): a lighter weight is a
// mistake, most likely tonnes given as kilograms, and would be evaluated
// as a container of next to no weight.
constexpr double kMinPlanWeight = 1.0;  // t

// Where a value came from, for messages about it.
struct Source {
  std::size_t number = 0;
  std::size_t line = 0;
  std::string text;

  // Copies the segment's number, line and text, because Close and the checks in Finish report
  // errors after later segments have been read.
  explicit Source(const Segment& s) : number(s.number), line(s.line), text(s.text) {}
  Source() = default;
  EdifactError Error(const std::string& reason) const { return EdifactError(number, line, text, reason); }
};

// A weight already converted to tonnes and checked by ParseWeight. A missing weight is an empty
// optional in Location, not 0 tonnes.
struct Weight {
  double tonnes = 0.0;
  Source source;
};

// What the segments of one stowage location (LOC+147 up to the next one)
// give.
struct Location {
  Source source;
  PlanPosition position;
  // Close decides by this count: 0 is no container, 1 is an ordinary position, and more is a
  // bundle, which is not evaluated.
  int containers = 0;  // EQD+CN
  std::string otherEquipment;
  std::optional<Source> equipment;
  PlanContainer container;
  // The two weights are kept apart so that their order in the message does not matter; Close takes
  // the VGM when both are given.
  std::optional<Weight> vgm;
  std::optional<Weight> gross;
};

// Three decimals show the weight to the kilogram, so a 20 kg entry reads as 0.020 t in the error.
std::string FormatTonnes(double t) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.3f", t);
  return buffer;
}

// Reads the position of a LOC+147: "0020082" gives bay 2, row 0, tier 82. The code list is the
// third component, as in "0020082::5"; a blank one is taken as ISO 9711.
PlanPosition ParsePosition(const Segment& s) {
  const std::string& text = s.Value(1);
  const std::string& codeList = s.Value(1, 2);
  if (!codeList.empty() && codeList != "5") {
    throw s.Error("position code list \"" + codeList + "\": only ISO 9711 positions (code list 5) are read");
  }
  // With only digits let through here, the std::stoi calls below can neither throw nor see a sign.
  if ((text.size() != 7 && text.size() != 6) || text.find_first_not_of("0123456789") != std::string::npos) {
    throw s.Error("position \"" + text + "\": expected BBBRRTT, bay, row and tier in ISO 9711 numbering");
  }
  // The last four digits are row and tier, and the rest is the bay, so the six-digit form "020082"
  // is read with a two-digit bay.
  const std::size_t b = text.size() - 4;
  PlanPosition p;
  p.bay = std::stoi(text.substr(0, b));
  p.row = std::stoi(text.substr(b, 2));
  p.tier = std::stoi(text.substr(b + 2, 2));
  // Bay 0 is refused, so an even bay is at least 2 and the half before it in CheckPositions is at
  // least bay 1.
  if (p.bay == 0) throw s.Error("position \"" + text + "\": bay 000");
  return p;
}

// Reads unit and value from the third element, as in MEA+VGM++KGM:20000, which gives 20 t; 50000
// LBR gives 22.680 t. Any weight it returns lies between kMinPlanWeight and kMaxContainerWeight.
Weight ParseWeight(const Segment& s, char decimal) {
  const std::string& unit = s.Value(2, 0);
  const std::string& value = s.Value(2, 1);
  if (value.empty()) throw s.Error("a weight without its value");
  double x = 0.0;
  if (!ParseEdifactNumber(value, decimal, x)) throw s.Error("weight \"" + value + "\" is not a number");
  Weight w;
  w.source = Source(s);
  if (unit == "KGM") {
    w.tonnes = x / 1000.0;
  } else if (unit == "LBR") {
    w.tonnes = x * kKgPerPound / 1000.0;
  } else {
    throw s.Error("weight unit \"" + unit + "\": KGM (kilograms) or LBR (pounds) expected");
  }
  // The negated comparison also stops a NaN, which would pass both range checks below.
  if (!(w.tonnes > 0.0)) {
    throw s.Error(w.tonnes < 0.0 ? "a negative weight" : "a weight of 0: every container weighs something");
  }
  if (w.tonnes < kMinPlanWeight) {
    throw s.Error(FormatTonnes(w.tonnes) + " t is less than any container weighs, even empty (at least " +
                  FormatTonnes(kMinPlanWeight) + " t); is it in tonnes where the unit says " + unit + "?");
  }
  if (w.tonnes > kMaxContainerWeight) {
    throw s.Error(FormatTonnes(w.tonnes) + " t is more than a container can weigh (at most " +
                  FormatTonnes(kMaxContainerWeight) + " t)");
  }
  return w;
}

// Names the side for a DIM qualifier; for any other qualifier it returns null and the caller skips
// the segment.
const char* DimensionName(const std::string& qualifier) {
  if (qualifier == "5") return "front";
  if (qualifier == "6") return "back";
  if (qualifier == "7") return "right";
  if (qualifier == "8") return "left";
  if (qualifier == "9") return "height";
  return nullptr;
}

void Append(std::string& list, const std::string& item) { list += (list.empty() ? "" : ", ") + item; }

// False for a number of the ISO 6346 form (owner code and category, four
// letters; serial number, six digits; check digit) whose check digit is
// wrong; true for a right one and for numbers of other forms.
bool CheckDigitHolds(const std::string& number) {
  // Only 11 characters can have the full form, so shorter and longer numbers are passed without a
  // check.
  if (number.size() != 11) return true;
  long sum = 0;
  for (std::size_t i = 0; i < 10; ++i) {
    const char ch = number[i];
    int value = 0;
    if (i < 4 && ch >= 'A' && ch <= 'Z') {
      // Letters count from A = 10 and step over the multiples of 11: B would be 11 and becomes 12,
      // L would be 21 and becomes 23, V would be 31 and becomes 34.
      value = 10 + (ch - 'A');
      value += (value - 1) / 10;  // 11, 22 and 33 are left out
    } else if (i >= 4 && ch >= '0' && ch <= '9') {
      value = ch - '0';
    } else {
      return true;
    }
    // Each place weighs twice the one before it, from 1 for the first letter to 512 for the last
    // serial digit.
    sum += static_cast<long>(value) << i;
  }
  const char last = number[10];
  // A remainder of 10 counts as 0. For TAVU000000 the sum is 31 + 20 + 136 + 256 = 443, the
  // remainder by 11 is 3, and so TAVU0000003 holds and TAVU0000000 does not.
  return last < '0' || last > '9' || sum % 11 % 10 == last - '0';
}

// What BGM says of the scope of its message: empty when it is a whole-ship
// plan, else why positions it does not list are unknown (docs/baplie.md). A
// cancellation holds no plan and is an error.
std::string MessageScope(const Segment& s, bool family3) {
  const std::string where = "segment " + std::to_string(s.number);
  const std::string unknown = ": whether the plan lists every container on board is unknown";
  const std::string& function = s.Value(2);
  // Cancellations are tested before the document code, so that one marked as a partial plan still
  // throws instead of being read as a plan.
  if (function == "1" || function == "17") {
    throw s.Error("message function " + function +
                  (function == "1" ? " (cancellation)" : " (cancel, to be reissued)") +
                  ": the message cancels an earlier bay plan and holds none to evaluate");
  }
  const std::string& document = s.Value(0);
  if (document == "659") {
    const std::string& text = s.Value(0, 3);
    return "the plan is partial (BGM 659" + (text.empty() ? std::string() : " \"" + text + "\"") + ", " +
           where + "): positions it does not list are unknown";
  }
  // A blank document code is a doubt only in 3.x; in a 2.x message the function alone then
  // decides.
  if (document.empty() && family3)
    return "BGM (" + where + ") names no document (658 full or 659 partial bay plan)" + unknown;
  if (!document.empty() && document != "658") {
    return "BGM document code " + document + " (" + where +
           ") is neither 658 (full bay plan) nor 659 (partial)" + unknown;
  }
  // These functions stand for a complete plan, and the empty string tells OnSegment to add nothing
  // to notWhole.
  if (function == "9" || function == "5" || function == "22" || function == "6" || function == "7") return "";
  if (function == "2" || function == "3" || function == "4") {
    const char* name = function == "2" ? "an addition" : function == "3" ? "a deletion" : "a change";
    return std::string("the message is an update, ") + name + " (BGM message function " + function + ", " +
           where + "): it lists only the positions it updates, and positions it does not list are unknown";
  }
  if (function.empty())
    return "BGM (" + where + ") gives no message function (9 original, 5 replacement, ...)" + unknown;
  return "BGM message function " + function + " (" + where +
         ") is none of those read (9 original, 5 replacement, 22 final transmission, 6 confirmation, 7 "
         "duplicate; 2, 3, 4 updates)" +
         unknown;
}

// Collects the plan from segments given in message order. At most one position is open at a time,
// and the counts in m_message belong to the current message, while m_plan grows over all messages
// of the interchange. Finish moves the plan out, so it is called once, at the end.
class Reader {
 public:
  void OnSegment(const Segment& s) {
    const std::string& tag = s.tag;
    if (tag == "UNH") return OnHeader(s);
    if (tag == "UNT") {
      // The last position has no LOC+147 after it, so the trailer must close it, or its container
      // would be lost.
      Close();
      return EndMessage(s);
    }
    if (tag == "CNT") {
      Close();
      return OnTotal(s);
    }
    if (tag == "BGM") {
      // A segment number of 0 stands for no BGM yet; EndMessage relies on the same convention.
      if (m_message.bgm)
        throw s.Error("a second BGM in one message (see segment " + std::to_string(m_message.bgm) + ")");
      m_message.bgm = s.number;
      // The version comes from UNH, so the header must have been handled before its BGM.
      const std::string scope = MessageScope(s, m_plan.version[0] == '3');
      if (!scope.empty()) m_plan.notWhole.push_back(scope);
      return;
    }
    // Counted before the test for an open position and for every kind of equipment, because the
    // control totals cover all EQD segments, not only containers.
    if (tag == "EQD") ++m_message.equipment;
    if (tag == "TDT") {
      m_plan.voyage = s.Value(1);
      // The vessel is the fourth component of the element when that is filled, else its first.
      m_plan.vessel = !s.Value(7, 3).empty() ? s.Value(7, 3) : s.Value(7);
      return;
    }
    if (tag == "LOC" && s.Value(0) == "147") {
      // The position before this one is complete only now, so it is filed before m_location is
      // replaced.
      Close();
      m_location.emplace();
      m_location->source = Source(s);
      m_location->position = ParsePosition(s);
      return;
    }
    // Segments before the first position, such as the ports of the voyage, describe no container
    // and are passed over.
    if (!m_location) return;
    Location& at = *m_location;
    PlanContainer& c = at.container;
    if (tag == "EQD") {
      if (s.Value(0) != "CN") {
        at.otherEquipment = s.Value(0);
        return;
      }
      // The second and later containers of a bundle are only counted; the first one's data stay,
      // and Close reports the position as a bundle.
      if (++at.containers > 1) return;
      at.equipment = Source(s);
      c.number = s.Value(1);
      c.sizeType = s.Value(2);
      if (c.number.empty()) throw s.Error("a container (EQD+CN) without its number");
      if (c.sizeType.empty()) throw s.Error("container " + c.number + " without its size-type code");
      const std::optional<SizeType> type = FindSizeType(c.sizeType);
      // Tested before the missing type, so that a code with a letter in fourth place gets its own
      // explanation rather than the general one.
      if (ReducedStrength(c.sizeType)) {
        throw s.Error("size-type code \"" + c.sizeType + "\" of container " + c.number +
                      ": a letter in its fourth place is a type group code or marks a container of reduced "
                      "strength (ISO 6346), and the catalogue's container types are of full strength; the "
                      "detailed code (such as 22G1) is read");
      }
      if (!type) {
        throw s.Error("size-type code \"" + c.sizeType + "\" of container " + c.number +
                      " has no container type in the catalogue (docs/baplie.md lists the codes read)");
      }
      c.type = *type;
      // A TMP may come before the EQD and has then already set the flag, so the type may add to it
      // but not clear it.
      c.reefer = c.reefer || type->reefer;
      const std::string& fullEmpty = s.Value(5);
      // 4 means empty and 5 full; with anything else emptyKnown stays false and empty says
      // nothing.
      c.emptyKnown = fullEmpty == "4" || fullEmpty == "5";
      c.empty = fullEmpty == "4";
    } else if (tag == "MEA") {
      // The code stands in the second element after AAE (MEA+AAE+VGM+KGM:20000) and in the first
      // without it (MEA+VGM++KGM:20000). Unit and value are in the third element either way, so
      // ParseWeight serves both forms.
      const std::string& code = s.Value(0) == "AAE" ? s.Value(1) : s.Value(0);
      const bool vgm = code == "VGM";
      if (!vgm && code != "WT" && code != "G" && code != "AET") return;
      // 2.x: MEA+WT+T+... is the tare, not the gross weight; only a blank
      // measurement dimension or G (gross) is the container's weight.
      const std::string& dimension = s.Value(0) == "AAE" ? std::string() : s.Value(1);
      if (!dimension.empty() && dimension != "G") return;
      // In 3.x each container of a bundle has its weight after its EQD; the
      // bundle is not evaluated.
      if (at.containers > 1) return;
      std::optional<Weight>& slot = vgm ? at.vgm : at.gross;
      if (slot)
        throw s.Error(std::string("a second ") + (vgm ? "VGM" : "gross weight") + " at this position");
      // The weight is checked as it is read, so a bad one stops the reading even at a position
      // that Close would only list among the others.
      slot = ParseWeight(s, m_decimal);
    } else if (tag == "TMP") {
      c.reefer = true;
      c.temperature = s.Value(1) + (s.Value(1, 1).empty() ? "" : " " + s.Value(1, 1));
    } else if (tag == "DIM") {
      const char* name = DimensionName(s.Value(0));
      if (!name) return;
      std::string size;
      // The measure is the first filled component after the unit: DIM+9+CMT:::30 becomes "height
      // 30 CMT".
      for (std::size_t k = 1; k <= 3 && size.empty(); ++k) size = s.Value(1, k);
      Append(c.outOfGauge, std::string(name) + " " + size + " " + s.Value(1, 0));
    } else if (tag == "DGS") {
      // Several DGS segments at one position are joined with commas: DGS+IMD+3+1203 adds "IMDG 3
      // UN1203".
      Append(c.dangerousGoods,
             "IMDG " + s.Value(1) + (s.Value(2).empty() ? std::string() : " UN" + s.Value(2)));
    } else if (tag == "LOC") {
      // This sees only a LOC other than 147, since that one returned above. If a port is given
      // twice, the later one stands.
      const std::string& q = s.Value(0);
      if (q == "6" || q == "9") c.portOfLoading = s.Value(1);
      if (q == "11" || q == "12") c.portOfDischarge = s.Value(1);
    }
  }

  void SetDecimal(char decimal) { m_decimal = decimal; }

  // Runs the checks over the containers of all messages, then puts the gross-weight warning ahead
  // of the others. It closes no position itself: that must have happened on UNT.
  StowagePlan Finish() {
    CheckPositions();
    if (!m_wtOnly.empty()) {
      m_plan.warnings.insert(m_plan.warnings.begin(),
                             std::to_string(m_wtCount) + " container" + (m_wtCount == 1 ? "" : "s") +
                                 " give only a gross weight (WT) where a BAPLIE " + m_plan.version +
                                 " message gives the verified gross mass (VGM); the gross weight is used: " +
                                 m_wtOnly + (m_wtCount > 5 ? ", ..." : ""));
    }
    // A member is not moved by a plain return, so std::move is needed to avoid copying the whole
    // plan.
    return std::move(m_plan);
  }

 private:
  // A control total the message gives of itself (CNT), checked at its end.
  struct Total {
    Source source;
    std::string qualifier;
    long value = 0;
  };
  // What one message (UNH ... UNT) says of itself and holds.
  struct Message {
    std::string reference;
    std::size_t header = 0;  // the segment of UNH
    std::size_t bgm = 0;     // the segment of BGM, 0 without one
    long equipment = 0;      // EQD segments
    std::vector<Total> totals;
  };

  // CNT 16 (total number of equipment) and 8 (total pieces), which bay
  // plans give as the number of units of equipment (EQD) in the message; other
  // totals are not read.
  void OnTotal(const Segment& s) {
    const std::string& qualifier = s.Value(0, 0);
    if (qualifier != "16" && qualifier != "8") return;
    const std::string& text = s.Value(0, 1);
    // Nine digits at most keep std::stol within the range of a 32-bit long.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) {
      throw s.Error("control total \"" + text + "\" of CNT " + qualifier +
                    " (the number of units of equipment in the message) is not a whole number");
    }
    // Only stored here; the comparison waits for UNT, when every EQD of the message has been
    // counted.
    m_message.totals.push_back({Source(s), qualifier, std::stol(text)});
  }

  // Compares the message with its own totals. A difference does not throw but marks the plan as
  // not whole: a total of 120 against 118 EQD means containers may be missing, and 118 against 120
  // is reported as a disagreement.
  void EndMessage(const Segment& unt) {
    if (!m_message.bgm) {
      m_plan.notWhole.push_back(
          "message " + m_message.reference + " (segment " + std::to_string(m_message.header) +
          ") has no BGM, which says whether it is a full or a partial bay plan: whether "
          "the plan lists every container on board is unknown");
    }
    for (const Total& t : m_message.totals) {
      if (t.value == m_message.equipment) continue;
      m_plan.notWhole.push_back(
          "the control total CNT " + t.qualifier + " (segment " + std::to_string(t.source.number) +
          ") states " + std::to_string(t.value) + " units of equipment in message " + m_message.reference +
          ", which lists " + std::to_string(m_message.equipment) + " (EQD, segments " +
          std::to_string(m_message.header) + " to " + std::to_string(unt.number) + "): " +
          (t.value > m_message.equipment ? "containers may be missing from the plan"
                                         : "the plan and its control total disagree"));
    }
    m_message = Message{};
  }

  // Starts a message with fresh counts and settles the version, on which the BGM rules and the VGM
  // expectation depend.
  void OnHeader(const Segment& s) {
    Close();
    m_message = Message{};
    m_message.reference = s.Value(0);
    m_message.header = s.number;
    if (s.Value(1, 0) != "BAPLIE") throw s.Error("a " + s.Value(1, 0) + " message, not a BAPLIE bay plan");
    const std::string release = s.Value(1, 1) + ":" + s.Value(1, 2);
    const std::string& association = s.Value(1, 4);
    const bool family2 = release == "D:95B";
    // Directories are compared as text: "13B" and "20A" lie in the range, "13A" falls below it,
    // and the upper bound keeps out the 1990s, such as "96A".
    const bool family3 =
        s.Value(1, 1) == "D" && s.Value(1, 2).size() == 3 && s.Value(1, 2) >= "13B" && s.Value(1, 2) < "90A";
    if (!family2 && !family3) {
      throw s.Error("BAPLIE of directory " + release +
                    ": D:95B (SMDG 2.x) or D:13B and later (SMDG 3.x) is read");
    }
    std::string version = family2 ? "2.x" : "3.x";
    // SMDG22 gives "2.2" and SMDG31 gives "3.1"; any other association code leaves the general
    // "2.x" or "3.x".
    if (association.size() == 6 && association.compare(0, 4, "SMDG") == 0) {
      version = association.substr(4, 1) + "." + association.substr(5, 1);
      if (version[0] != (family2 ? '2' : '3')) {
        throw s.Error("SMDG version " + version + " does not go with directory " + release);
      }
    }
    m_plan.version = version;
    // Below 2.2, or when a 2.x message does not state its version, a gross weight alone brings no
    // warning.
    m_plan.vgmExpected = family3 || version == "2.2";
  }

  void Close() {
    if (!m_location) return;
    Location at = std::move(*m_location);
    // Emptied before anything below can return or throw, so the same position cannot be filed
    // twice.
    m_location.reset();
    const std::string where = at.position.Text();
    // The order of the tests matters: empty positions, bundles and platforms leave before the
    // weight and bay checks, which apply to evaluated containers only. What goes to others also
    // takes no part in CheckPositions.
    if (at.containers == 0) {
      if (!at.otherEquipment.empty()) {
        m_plan.others.push_back(
            {at.position, "equipment " + at.otherEquipment + ", not a container", at.source.number, ""});
      } else if (at.vgm || at.gross) {
        m_plan.others.push_back({at.position, "a weight but no container (EQD+CN)", at.source.number, ""});
      } else {
        m_plan.warnings.push_back("position " + where + " (segment " + std::to_string(at.source.number) +
                                  ") lists no container");
      }
      return;
    }
    if (at.containers > 1) {
      m_plan.others.push_back({at.position,
                               std::to_string(at.containers) + " containers (a bundle) at one position",
                               at.source.number, ""});
      return;
    }
    PlanContainer& c = at.container;
    if (c.type.platform) {
      m_plan.others.push_back(
          {at.position,
           "flat rack or platform (" + c.sizeType +
               "), whose racking the catalogue's container types (boxes) do not represent",
           at.source.number, c.number});
      return;
    }
    c.position = at.position;
    c.segment = at.source.number;
    c.line = at.source.line;
    c.segmentText = at.source.text;
    if (!at.vgm && !at.gross) throw at.source.Error("no weight (MEA VGM or WT) for container " + c.number);
    c.weightIsVgm = at.vgm.has_value();
    c.weight = at.vgm ? at.vgm->tonnes : at.gross->tonnes;
    if (!at.vgm && m_plan.vgmExpected) {
      ++m_wtCount;
      // All such containers are counted, but only the first five are named, to keep the warning
      // short.
      if (m_wtCount <= 5) Append(m_wtOnly, c.number + " at " + where);
    }
    const bool oddBay = c.position.bay % 2 != 0;
    // Short types must stand in odd bays and all longer ones in even bays: a 20-foot box fits bay
    // 001 or 003, a 40-foot box bay 002. The halves check in CheckPositions builds on this.
    if (oddBay != (c.type.length == LengthClass::Short)) {
      throw at.source.Error("container " + c.number + " (" + c.sizeType + ") at bay " + where.substr(0, 3) +
                            (oddBay ? ": 40-foot and longer containers stand in even bays"
                                    : ": 20-foot and shorter containers stand in odd bays"));
    }
    m_plan.containers.push_back(std::move(c));
  }

  // Two containers on one position, and a 40-foot position whose 20-foot
  // halves (the odd bays before and after it) are also taken; a container
  // number given twice is a warning.
  void CheckPositions() {
    std::string badDigits;
    std::size_t badCount = 0;
    for (const PlanContainer& c : m_plan.containers) {
      if (CheckDigitHolds(c.number)) continue;
      if (++badCount <= 5) Append(badDigits, c.number + " at " + c.position.Text());
    }
    if (badCount > 0) {
      m_plan.warnings.push_back(std::to_string(badCount) + " container number" + (badCount == 1 ? "" : "s") +
                                " with a wrong ISO 6346 check digit: " + badDigits +
                                (badCount > 5 ? ", ..." : ""));
    }
    std::unordered_map<std::string, std::size_t> numbers;
    for (std::size_t i = 0; i < m_plan.containers.size(); ++i) {
      const PlanContainer& c = m_plan.containers[i];
      // emplace keeps the first entry, so a third use of a number is also reported against its
      // first position.
      const auto [it, fresh] = numbers.emplace(c.number, i);
      if (!fresh) {
        m_plan.warnings.push_back("container " + c.number + " stands at " +
                                  m_plan.containers[it->second].position.Text() + " and at " +
                                  c.position.Text() + " (segment " + std::to_string(c.segment) + ")");
      }
    }
    std::unordered_map<long, std::size_t> taken;
    // Row and tier have two digits each, so every position has its own key: bay 2, row 0, tier 82
    // gives 20082.
    auto key = [](int bay, int row, int tier) { return (static_cast<long>(bay) * 100 + row) * 100 + tier; };
    for (std::size_t i = 0; i < m_plan.containers.size(); ++i) {
      const PlanContainer& c = m_plan.containers[i];
      const auto [it, fresh] = taken.emplace(key(c.position.bay, c.position.row, c.position.tier), i);
      if (!fresh) {
        const PlanContainer& first = m_plan.containers[it->second];
        throw EdifactError(c.segment, c.line, c.segmentText,
                           "container " + c.number + " at position " + c.position.Text() + ", which " +
                               first.number + " (segment " + std::to_string(first.segment) + ") takes");
      }
    }
    for (const PlanContainer& c : m_plan.containers) {
      if (c.position.bay % 2 != 0) continue;
      // A container in bay 002 covers bays 001 and 003, so an entry in either at the same row and
      // tier is a clash. All positions must be in the map first, since the halves may be listed
      // before or after it.
      for (const int half : {c.position.bay - 1, c.position.bay + 1}) {
        const auto it = taken.find(key(half, c.position.row, c.position.tier));
        if (it == taken.end()) continue;
        const PlanContainer& other = m_plan.containers[it->second];
        // The error points to whichever segment came second and names the first, whatever the
        // order of the two.
        const PlanContainer& later = other.segment > c.segment ? other : c;
        const PlanContainer& earlier = other.segment > c.segment ? c : other;
        throw EdifactError(later.segment, later.line, later.segmentText,
                           "40-foot position " + c.position.Text() + " (" + c.number + ") and its half " +
                               other.position.Text() + " (" + other.number +
                               ") are both taken; see segment " + std::to_string(earlier.segment));
      }
    }
  }

  StowagePlan m_plan;
  Message m_message;
  std::optional<Location> m_location;
  char m_decimal = '.';
  std::size_t m_wtCount = 0;
  std::string m_wtOnly;
};

}  // namespace

std::string PlanPosition::Text() const {
  char buffer[32];
  // The remainders hold the parts to three, two and two digits. A position read from six digits is
  // written with seven: "020082" comes back as "0020082".
  std::snprintf(buffer, sizeof buffer, "%03d%02d%02d", bay % 1000, row % 100, tier % 100);
  return buffer;
}

StowagePlan ReadBaplie(std::string_view text) {
  Reader reader;
  // A separate reader is made just to learn the decimal mark, which ParseWeight needs and the
  // segments passed to the callback are not asked for.
  reader.SetDecimal(SegmentReader(text).Chars().decimal);
  bool any = false;
  ReadInterchange(text, [&](const Segment& s, std::size_t) {
    any = any || s.tag == "UNH";
    reader.OnSegment(s);
  });
  // An interchange without any UNH is an error, not an empty plan; no segment is to blame, so the
  // error carries number 0.
  if (!any) throw EdifactError(0, 1, "", "the interchange holds no message");
  return reader.Finish();
}

}  // namespace tavo_calc
