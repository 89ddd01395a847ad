/*
 * Turns the text of an interchange into checked segments. ReadInterchange drives the work: it
 * builds a SegmentReader, whose constructor settles the service characters, then calls Next for
 * one segment after another, holds each against the state of the envelope and passes those inside
 * a message to the callback. A segment owns its values but only views its text, so the input has
 * to outlive the reader and its segments. A broken rule is thrown as EdifactError and ends the
 * reading, though earlier segments have reached the callback by then. ParseEdifactNumber stands
 * apart and reports failure by its result.
 */
#include "Edifact.h"

#include <cstdlib>

namespace tavo_calc {

namespace {

bool IsTagChar(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'); }

bool IsAlphanumeric(char ch) {
  return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
}

bool IsLineBreak(char ch) { return ch == '\n' || ch == '\r'; }

// The text of a segment for messages: control characters shown as blanks,
// long segments cut.
std::string Shown(std::string_view text) {
  std::string out;
  for (const char ch : text.substr(0, 200)) {
    // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 names, would be
    // negative there and turn into blanks.
    out += static_cast<unsigned char>(ch) < 0x20 ? ' ' : ch;
  }
  if (text.size() > 200) out += "...";
  return out;
}

// Needs at least nine characters, which the SegmentReader constructor checks before the call. The
// service characters are taken by position, 3 to 8, right after the letters UNA.
ServiceChars ReadAdvice(std::string_view una) {
  ServiceChars c;
  c.component = una[3];
  c.element = una[4];
  c.decimal = una[5];
  c.release = una[6];
  c.reserved = una[7];
  c.terminator = una[8];
  const std::string text(una.substr(0, 9));
  auto bad = [&](const std::string& reason) { return EdifactError(0, 1, text, reason); };
  const char separators[] = {c.component, c.element, c.terminator};
  for (const char ch : separators) {
    if (IsAlphanumeric(ch) || ch == ' ') {
      throw bad(std::string("service string advice: \"") + ch + "\" cannot be a separator");
    }
  }
  // Next tests for the separators one after the other, so of two equal ones the later would never
  // be recognised.
  if (c.component == c.element || c.component == c.terminator || c.element == c.terminator) {
    throw bad("service string advice: the separators must differ");
  }
  // A blank means that the message has no release character; Next then reads blanks as data.
  if (c.release != ' ' && (IsAlphanumeric(c.release) || c.release == c.component || c.release == c.element ||
                           c.release == c.terminator)) {
    throw bad(std::string("service string advice: \"") + c.release + "\" cannot be the release character");
  }
  if (c.decimal != '.' && c.decimal != ',') {
    throw bad(std::string("service string advice: decimal mark \"") + c.decimal + "\" (a point or a comma)");
  }
  // A decimal mark that is also a separator or the release character
  // would cut numbers apart or hide their fraction.
  if (c.decimal == c.component || c.decimal == c.element || c.decimal == c.terminator ||
      c.decimal == c.release) {
    throw bad(std::string("service string advice: the decimal mark \"") + c.decimal +
              "\" is also a separator or the release character");
  }
  return c;
}

// At most nine digits are accepted: 999999999 fits an unsigned long of 32 bits, so strtoul in
// ReadInterchange cannot overflow.
bool AllDigits(const std::string& text) {
  return !text.empty() && text.size() < 10 && text.find_first_not_of("0123456789") == std::string::npos;
}

// UNB names the syntax: a level UNOA to UNOY and a version 1 to 4.
void CheckSyntaxIdentifier(const Segment& unb) {
  const std::string& level = unb.Value(0, 0);
  const std::string& version = unb.Value(0, 1);
  // The length is tested before level[3] is read, and a missing component arrives as "" and fails
  // here as well. UNB+UNOA:2 gives the level UNOA and the version 2.
  if (level.size() != 4 || level.compare(0, 3, "UNO") != 0 || level[3] < 'A' || level[3] > 'Y') {
    throw unb.Error("syntax identifier \"" + level + "\": UNOA to UNOY expected");
  }
  if (version.size() != 1 || version[0] < '1' || version[0] > '4') {
    throw unb.Error("syntax version \"" + version + "\" of " + level + ": 1 to 4 expected");
  }
}

}  // namespace

// The base class is built before the members, so Shown reads text before it is moved into m_text.
// The message carries the shortened form, Text() the whole.
EdifactError::EdifactError(std::size_t number, std::size_t line, std::string text, const std::string& reason)
    : std::runtime_error("segment " + std::to_string(number) + " (line " + std::to_string(line) + ") \"" +
                         Shown(text) + "\": " + reason),
      m_number(number),
      m_line(line),
      m_text(std::move(text)),
      m_reason(reason) {}

// The reference leads to a shared empty string when out of range, otherwise into this segment,
// where it lasts only until the segment is filled again. Copy what must be kept longer.
const std::string& Segment::Value(std::size_t e, std::size_t c) const {
  static const std::string none;
  if (e >= elements.size() || c >= elements[e].size()) return none;
  return elements[e][c];
}

// Copies the view, so the error can outlive the input text.
EdifactError Segment::Error(const std::string& reason) const {
  return EdifactError(number, line, std::string(text), reason);
}

SegmentReader::SegmentReader(std::string_view text) : m_text(text) {
  // A byte order mark and line breaks before the first segment are skipped.
  if (m_text.substr(0, 3) == "\xEF\xBB\xBF") m_pos = 3;
  while (m_pos < m_text.size() && IsLineBreak(m_text[m_pos])) m_line += m_text[m_pos++] == '\n' ? 1 : 0;
  if (m_text.substr(m_pos, 3) == "UNA") {
    if (m_text.size() - m_pos < 9) {
      throw EdifactError(0, m_line, std::string(m_text.substr(m_pos)),
                         "service string advice UNA needs its six service characters");
    }
    // Moving on by nine puts m_pos behind the terminator inside UNA, which would otherwise end a
    // segment. Without UNA the defaults of ServiceChars stay in force.
    m_chars = ReadAdvice(m_text.substr(m_pos, 9));
    m_pos += 9;
  }
}

// Collects characters in value and closes it at each separator: ABC+1:2+3' gives the tag ABC and
// the elements {1, 2} and {3}. At the end of the text it returns false before touching segment,
// which ReadInterchange needs for its last error.
bool SegmentReader::Next(Segment& segment) {
  const ServiceChars& c = m_chars;
  // A line break that UNA names as separator or terminator is no layout and has to reach the tests
  // in the loop.
  auto isBreak = [&](char ch) {
    return IsLineBreak(ch) && ch != c.terminator && ch != c.element && ch != c.component;
  };
  while (m_pos < m_text.size() && isBreak(m_text[m_pos])) m_line += m_text[m_pos++] == '\n' ? 1 : 0;
  if (m_pos >= m_text.size()) return false;

  segment.tag.clear();
  segment.elements.clear();
  segment.number = ++m_count;
  segment.line = m_line;
  const std::size_t start = m_pos;
  std::string value;
  bool inTag = true;
  bool terminated = false;
  auto fail = [&](std::size_t end, const std::string& reason) {
    return EdifactError(segment.number, segment.line, std::string(m_text.substr(start, end - start)), reason);
  };
  // The first value closed is the tag. A component separator inside the tag is refused, so
  // whenever the other branch runs, an element has been opened and back() is valid.
  auto endValue = [&](bool newElement) {
    if (inTag) {
      segment.tag = value;
      inTag = false;
    } else {
      segment.elements.back().push_back(value);
    }
    value.clear();
    if (newElement) segment.elements.emplace_back();
  };
  while (m_pos < m_text.size()) {
    const char ch = m_text[m_pos++];
    if (ch == '\n') ++m_line;
    if (c.release != ' ' && ch == c.release) {
      // A line break between the release character and the character it
      // releases is a wrapped line, as anywhere else.
      while (m_pos < m_text.size() && isBreak(m_text[m_pos])) m_line += m_text[m_pos++] == '\n' ? 1 : 0;
      if (m_pos >= m_text.size()) throw fail(m_pos, "the release character ends the text");
      value += m_text[m_pos++];
    } else if (ch == c.terminator) {
      terminated = true;
      break;
    } else if (ch == c.element) {
      endValue(true);
    } else if (ch == c.component) {
      if (inTag) throw fail(m_pos, "a segment tag has no components");
      endValue(false);
    } else if (!isBreak(ch)) {
      value += ch;
    }
  }
  // After a terminator m_pos is already one past it, and the terminator does not belong to the
  // text.
  const std::size_t end = terminated ? m_pos - 1 : m_pos;
  segment.text = m_text.substr(start, end - start);
  if (!terminated) throw fail(end, "the text ends inside this segment (no segment terminator)");
  // No separator follows the last value, so it is closed here. For a segment of a tag alone this
  // stores the tag and leaves elements empty.
  endValue(false);
  if (segment.tag.size() != 3 || !IsTagChar(segment.tag[0]) || !IsTagChar(segment.tag[1]) ||
      !IsTagChar(segment.tag[2])) {
    throw fail(end,
               segment.tag.empty() ? "an empty segment" : "\"" + segment.tag + "\" is not a segment tag");
  }
  return true;
}

void ReadInterchange(std::string_view text,
                     const std::function<void(const Segment& segment, std::size_t inMessage)>& onSegment) {
  SegmentReader reader(text);
  Segment s;
  if (!reader.Next(s)) throw EdifactError(0, 1, "", "the file holds no segment");
  if (s.tag != "UNB") throw s.Error("an interchange begins with UNB (after an optional UNA)");
  CheckSyntaxIdentifier(s);
  // Copied, because s is refilled by the next call and UNZ is compared with this value at the end.
  const std::string interchangeRef = s.Value(4);
  if (interchangeRef.empty()) throw s.Error("UNB without its interchange control reference");

  // Only UNZ leads to Done. groups stays set from the first UNG on and decides where UNT returns
  // to and what UNZ counts.
  enum class At { Interchange, Group, Message, Done };
  At at = At::Interchange;
  bool groups = false;
  std::size_t messages = 0;       // in the interchange or the group
  std::size_t groupCount = 0;     // in the interchange
  std::size_t totalMessages = 0;  // in the interchange
  std::size_t inMessage = 0;
  std::string messageRef;
  std::string groupRef;
  auto count = [&](const Segment& seg, const char* what, std::size_t expected) {
    const std::string& n = seg.Value(0);
    if (!AllDigits(n)) throw seg.Error(std::string(what) + ": \"" + n + "\" is not a count");
    if (std::strtoul(n.c_str(), nullptr, 10) != expected) {
      throw seg.Error(std::string(what) + " " + n + ", but there are " + std::to_string(expected));
    }
  };
  while (reader.Next(s)) {
    if (at == At::Done) throw s.Error("a segment after the end of the interchange (UNZ)");
    if (at == At::Message) {
      ++inMessage;
      if (s.tag == "UNH") throw s.Error("a message begins before the one before it ended (no UNT)");
      if (s.tag == "UNB" || s.tag == "UNZ" || s.tag == "UNG" || s.tag == "UNE") {
        throw s.Error(s.tag + " inside a message (no UNT)");
      }
      // The callback sees UNT before its count and reference are checked, so receiving UNT does
      // not yet prove the message complete.
      onSegment(s, inMessage);
      if (s.tag == "UNT") {
        // UNH is number 1 and UNT counts itself: UNH, two segments and UNT call for a count of 4.
        count(s, "UNT counts segments", inMessage);
        if (s.Value(1) != messageRef) {
          throw s.Error("UNT refers to message \"" + s.Value(1) + "\", UNH to \"" + messageRef + "\"");
        }
        at = groups ? At::Group : At::Interchange;
      }
      continue;
    }
    if (s.tag == "UNH") {
      if (groups && at == At::Interchange) throw s.Error("a message outside a functional group after groups");
      messageRef = s.Value(0);
      if (messageRef.empty()) throw s.Error("UNH without its message reference number");
      at = At::Message;
      inMessage = 1;
      ++messages;
      ++totalMessages;
      onSegment(s, inMessage);
    } else if (s.tag == "UNG" && at == At::Interchange) {
      if (totalMessages > 0) throw s.Error("a functional group after messages outside groups");
      groups = true;
      at = At::Group;
      groupRef = s.Value(4);
      // UNE states the messages of its own group, so this count starts again while totalMessages
      // runs on.
      messages = 0;
    } else if (s.tag == "UNE" && at == At::Group) {
      count(s, "UNE counts messages", messages);
      if (s.Value(1) != groupRef) {
        throw s.Error("UNE refers to group \"" + s.Value(1) + "\", UNG to \"" + groupRef + "\"");
      }
      ++groupCount;
      at = At::Interchange;
    } else if (s.tag == "UNZ" && at == At::Interchange) {
      // Two groups of three messages each call for a count of 2; without groups the messages
      // themselves are counted.
      count(s, groups ? "UNZ counts functional groups" : "UNZ counts messages",
            groups ? groupCount : totalMessages);
      if (s.Value(1) != interchangeRef) {
        throw s.Error("UNZ refers to interchange \"" + s.Value(1) + "\", UNB to \"" + interchangeRef + "\"");
      }
      at = At::Done;
    } else {
      throw s.Error(s.tag + " outside a message (UNH ... UNT)");
    }
  }
  // s still holds the last segment read, so the error points to where the text stopped.
  if (at != At::Done) {
    throw s.Error(at == At::Message ? "the text ends inside a message (no UNT)"
                                    : "the interchange ends without UNZ");
  }
}

// The decimal mark becomes a point, as strtod expects in the C locale: "12,5" with a decimal comma
// is read as 12.5. A second mark, a minus sign further in, a blank or an exponent gives false, and
// value is then left as it was.
bool ParseEdifactNumber(const std::string& text, char decimal, double& value) {
  std::string digits;
  bool point = false;
  bool any = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '-' && i == 0) {
      digits += ch;
    } else if (ch >= '0' && ch <= '9') {
      digits += ch;
      any = true;
    } else if ((ch == decimal || ch == '.') && !point) {
      digits += '.';
      point = true;
    } else {
      return false;
    }
  }
  // A sign or a mark without a digit is no number. The limit of 30 characters includes both.
  if (!any || digits.size() > 30) return false;
  value = std::strtod(digits.c_str(), nullptr);
  return true;
}

}  // namespace tavo_calc
