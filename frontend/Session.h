// One run of the tool against the library's one ship model: the place of the
// library call in progress, the message boxes the library shows, and the
// errors it raises, all named by bay, row and tier.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace tavo_calc {

// Where in the ship a library call works.
struct Place {
  int bay = -1;  // index, -1: the whole ship
  int row = -1;
  int tier = -1;
  std::string bayName;

  // "bay 14 (index 2), row index 5, tier index 3", as far as known.
  std::string Describe() const;
};

// A message box of the library, with the place of the call that showed it.
struct Warning {
  Place place;
  std::string text;  // on one line
  std::string raw;   // as shown, line breaks kept
};

// What the library raised: a bad argument (CInvalidArgException), a lashing
// system that cannot be solved (CNumericException), or another failure.
enum class ErrorKind { InvalidArgument, Numeric, Other };

// The kind of a library exception.
ErrorKind KindOf(const std::exception& e);

// An error raised by the library (bad argument, a lashing system that cannot
// be solved), with the place of the call that raised it.
class LibraryError : public std::runtime_error {
 public:
  LibraryError(const Place& place, const std::string& what, ErrorKind kind = ErrorKind::Other);
  ErrorKind Kind() const { return m_kind; }

 private:
  ErrorKind m_kind;
};

// Registers itself as the library's message handler while it lives; there is
// one at a time.
class Session {
 public:
  Session();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The place that messages and errors are attributed to from now on.
  void SetPlace(const Place& place) { m_place = place; }
  const Place& CurrentPlace() const { return m_place; }

  // Messages shown since the last call.
  std::vector<Warning> TakeWarnings();

  // Runs f; the library's exceptions come out as LibraryError at the
  // current place.
  template <typename F>
  auto Call(F&& f) -> decltype(f()) {
    try {
      return f();
    } catch (const LibraryError&) {
      throw;
    } catch (const std::exception& e) {
      throw LibraryError(m_place, e.what(), KindOf(e));
    }
  }

 private:
  static void OnMessage(const wchar_t* text, unsigned int type, void* user);

  Place m_place;
  std::vector<Warning> m_warnings;
};

// Utf-8 text of a message box, its line breaks and surrounding blanks tidied
// for one line of output.
std::string TidyMessage(const std::string& text);

}  // namespace tavo_calc
