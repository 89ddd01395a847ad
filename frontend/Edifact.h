// The UN/EDIFACT syntax (ISO 9735) as far as a bay plan message needs it:
// the service string advice UNA and its separators, the release character,
// segments split into data elements and components, and the interchange
// envelope UNB ... UNZ with its messages UNH ... UNT and their counts.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavo_calc {

// A message that breaks the syntax or the rules of its content: where and
// why. number counts the segments of the interchange from 1 (UNB), the
// service string advice UNA not counted; line is where the segment starts.
class EdifactError : public std::runtime_error {
 public:
  EdifactError(std::size_t number, std::size_t line, std::string text, const std::string& reason);

  std::size_t Number() const { return m_number; }
  std::size_t Line() const { return m_line; }
  const std::string& Text() const { return m_text; }
  const std::string& Reason() const { return m_reason; }

 private:
  std::size_t m_number;
  std::size_t m_line;
  std::string m_text;
  std::string m_reason;
};

// The service characters: from UNA, or the defaults ":+.? '".
struct ServiceChars {
  char component = ':';
  char element = '+';
  char decimal = '.';
  char release = '?';
  char reserved = ' ';
  char terminator = '\'';
};

// One segment: its tag and data elements, each a list of components with the
// release characters taken out. elements[0] is the first data element after
// the tag.
struct Segment {
  std::string tag;
  std::vector<std::vector<std::string>> elements;
  std::size_t number = 0;
  std::size_t line = 0;
  std::string_view text;  // as written, without its terminator

  // Component c of element e, or "" when the message leaves it out.
  const std::string& Value(std::size_t e, std::size_t c = 0) const;
  EdifactError Error(const std::string& reason) const;
};

// Splits an interchange into segments, one at a time; the segment handed out
// is reused by the next call, so memory does not grow with the message.
class SegmentReader {
 public:
  explicit SegmentReader(std::string_view text);

  // The next segment; false at the end of the text. A syntax error is an
  // EdifactError.
  bool Next(Segment& segment);
  const ServiceChars& Chars() const { return m_chars; }

 private:
  std::string_view m_text;
  std::size_t m_pos = 0;
  std::size_t m_line = 1;
  std::size_t m_count = 0;
  ServiceChars m_chars;
};

// Reads an interchange UNB ... UNZ (with or without functional groups
// UNG ... UNE) and checks its envelope: the counts and references of UNT, UNE
// and UNZ, nothing outside it, every segment inside a message. Each segment
// between UNH and UNT (both included) goes to onSegment; inMessage is its
// number within the message (UNH: 1).
void ReadInterchange(std::string_view text,
                     const std::function<void(const Segment& segment, std::size_t inMessage)>& onSegment);

// A number as EDIFACT writes it: digits, an optional leading minus sign, the
// decimal mark of the message (or a point). False when the text is none.
bool ParseEdifactNumber(const std::string& text, char decimal, double& value);

}  // namespace tavo_calc
