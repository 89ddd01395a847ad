/*
 * Collects the library's messages as warnings tied to a place in the ship, and words places and
 * errors for the user. A Session registers itself as the message handler for its lifetime;
 * OnMessage appends to its list and TakeWarnings empties it.
 */
#include "Session.h"

#include <TavoCalcAPI/TavoCalcAPI.h>

#include "Names.h"

namespace tavo_calc {

// Negative indices are left out: bay 3 named "18 deck" with tier 2 and no row gives "bay 18 deck
// (index 3), tier index 2".
std::string Place::Describe() const {
  std::string out;
  if (bay >= 0) {
    out = "bay ";
    out += bayName.empty() ? std::to_string(bay) : bayName + " (index " + std::to_string(bay) + ")";
  }
  if (row >= 0) out += (out.empty() ? "" : ", ") + std::string("row index ") + std::to_string(row);
  if (tier >= 0) out += (out.empty() ? "" : ", ") + std::string("tier index ") + std::to_string(tier);
  return out.empty() ? "ship" : out;
}

ErrorKind KindOf(const std::exception& e) {
  if (dynamic_cast<const CInvalidArgException*>(&e)) return ErrorKind::InvalidArgument;
  if (dynamic_cast<const CNumericException*>(&e)) return ErrorKind::Numeric;
  return ErrorKind::Other;
}

LibraryError::LibraryError(const Place& place, const std::string& what, ErrorKind kind)
    : std::runtime_error(place.Describe() + ": " + what), m_kind(kind) {}

Session::Session() { TavoSetMessageHandler(&Session::OnMessage, this); }

Session::~Session() { TavoSetMessageHandler(nullptr, nullptr); }

std::vector<Warning> Session::TakeWarnings() {
  std::vector<Warning> out;
  // The swap leaves the member empty, so each warning is handed out once.
  out.swap(m_warnings);
  return out;
}

void Session::OnMessage(const wchar_t* text, unsigned int /*type*/, void* user) {
  auto* self = static_cast<Session*>(user);
  const std::string raw = ToUtf8(text);
  Place place = self->m_place;
  const int bay = TavoMessageBay();  // a message of a bay evaluated on the threads
  if (bay >= 0) {
    // The session's own place need not be the bay that sent the message, so it is dropped whole,
    // row and tier included.
    place = Place{};
    place.bay = bay;
    place.bayName = theShip().Bay(bay).GetInfo().szBayName;
  }
  self->m_warnings.push_back(Warning{place, TidyMessage(raw), raw});
}

// Joins a message of several lines into one, keeping letter case.
std::string TidyMessage(const std::string& text) {
  std::string out;
  bool blank = false;
  for (const char ch : text) {
    if (ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t') {
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += ch;
  }
  return out;
}

}  // namespace tavo_calc
