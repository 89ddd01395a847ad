/*
 * Parses JSON text into a json value, refusing a key that is repeated within one object and naming
 * the place of an error where it can. ParseJson runs nlohmann's SAX parser, which calls
 * StrictBuilder for each value, key and bracket; the builder hangs each value into the tree
 * through a stack of open containers. A callback that returns false stops the parse, and the
 * message kept until then is thrown as an InputError.
 */
#include "JsonInput.h"

#include <set>
#include <vector>

#include "ShipParser.h"

namespace tavo_calc {

namespace {

using nlohmann::json;

// "line 3, column 17" of the character at offset in text (both from 1).
std::string LineAndColumn(const std::string& text, std::size_t offset) {
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Builds the value as nlohmann's own parser does, keeping track of the
// place in the file and of the keys of every open object.
class StrictBuilder : public nlohmann::json_sax<json> {
 public:
  // Keeps only a reference, so the text must outlive the builder.
  explicit StrictBuilder(const std::string& text) : m_text(text) {}

  json Take() { return std::move(m_root); }
  const std::string& Error() const { return m_error; }

  bool null() override { return Add(json(nullptr)); }
  bool boolean(bool v) override { return Add(json(v)); }
  bool number_integer(number_integer_t v) override { return Add(json(v)); }
  bool number_unsigned(number_unsigned_t v) override { return Add(json(v)); }
  bool number_float(number_float_t v, const string_t&) override { return Add(json(v)); }
  bool string(string_t& v) override { return Add(json(std::move(v))); }
  bool binary(binary_t& v) override { return Add(json::binary(std::move(v))); }

  bool start_object(std::size_t) override { return Open(json::object()); }
  bool key(string_t& k) override {
    Level& level = m_levels.back();
    // A json object would silently overwrite the earlier value, hence the separate set of keys.
    // The new key is passed to Path because level.key still holds the previous one.
    if (!level.keys.insert(k).second) {
      m_error = Path(k) + ": the field \"" + k + "\" is given twice in one object";
      return false;
    }
    level.key = k;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(json::array()); }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t position, const std::string& token,
                   const nlohmann::detail::exception& e) override {
    // 406 is nlohmann's id for a number out of range.
    if (e.id == 406) {
      // The position is just past the number.
      const std::size_t start = position >= token.size() ? position - token.size() : 0;
      const std::string where = m_levels.empty() ? "" : " (" + Path("") + ")";
      m_error = LineAndColumn(m_text, start) + where + ": the number " + token +
                " is too large for a double (at most about 1.8e308)";
    } else {
      std::string what = e.what();
      const auto bracket = what.find("] ");
      // Cuts off the library's "[json.exception...]" prefix.
      if (bracket != std::string::npos) what = what.substr(bracket + 2);
      m_error = "not valid JSON: " + what;
    }
    return false;
  }

 private:
  struct Level {
    // Points into the parent container. It stays valid because the parent gets no further element
    // until this level is closed.
    json* value;
    std::set<std::string> keys;
    std::string key;       // of the value being read, in an object
    std::size_t next = 0;  // index of the value being read, in a list
  };

  // The place of the value being read: "bays[2].gm".
  std::string Path(const std::string& lastKey) const {
    std::string path;
    for (std::size_t i = 0; i < m_levels.size(); ++i) {
      const Level& level = m_levels[i];
      const bool last = i + 1 == m_levels.size();
      if (level.value->is_object()) {
        const std::string& k = last && !lastKey.empty() ? lastKey : level.key;
        if (!k.empty()) path += (path.empty() ? "" : ".") + k;
      } else {
        // An enclosing list has already counted the element that is still open, so its index is
        // next - 1: inside the third bay next is 3, giving bays[2].
        path += "[" + std::to_string(last ? level.next : level.next - 1) + "]";
      }
    }
    return path;
  }

  json* Place(json&& v) {
    if (m_levels.empty()) {
      m_root = std::move(v);
      return &m_root;
    }
    Level& level = m_levels.back();
    if (level.value->is_object()) return &((*level.value)[level.key] = std::move(v));
    ++level.next;
    level.value->push_back(std::move(v));
    return &level.value->back();
  }

  bool Add(json&& v) {
    Place(std::move(v));
    return true;
  }

  bool Open(json&& v) {
    // The value is placed before its level is pushed, since Place adds to the innermost open
    // container.
    json* placed = Place(std::move(v));
    m_levels.push_back(Level{placed, {}, {}, 0});
    return true;
  }

  bool Close() {
    m_levels.pop_back();
    return true;
  }

  const std::string& m_text;
  json m_root;
  std::vector<Level> m_levels;
  std::string m_error;
};

}  // namespace

json ParseJson(const std::string& text) {
  StrictBuilder builder(text);
  const bool ok = json::sax_parse(text, &builder);
  if (!ok || !builder.Error().empty())
    throw InputError("", builder.Error().empty() ? "not valid JSON" : builder.Error());
  return builder.Take();
}

}  // namespace tavo_calc
