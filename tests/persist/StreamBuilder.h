// A byte writer of its own for building archive streams in the tests, item by
// item, independently of the library's writer: little-endian int32, double,
// single bytes and UTF-16LE lines ended by a line feed.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace TavoPersistTest {

class StreamBuilder {
 public:
  StreamBuilder& I32(std::int32_t value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, 4);
    for (int i = 0; i < 4; ++i) {
      m_bytes.push_back(static_cast<unsigned char>((bits >> (8 * i)) & 0xFFu));
    }
    return *this;
  }

  StreamBuilder& F64(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, 8);
    for (int i = 0; i < 8; ++i) {
      m_bytes.push_back(static_cast<unsigned char>((bits >> (8 * i)) & 0xFFu));
    }
    return *this;
  }

  StreamBuilder& U8(unsigned value) {
    m_bytes.push_back(static_cast<unsigned char>(value));
    return *this;
  }

  // The code units of text, then the line feed 0x0A 0x00.
  StreamBuilder& Line(const std::u16string& text) {
    for (char16_t unit : text) {
      m_bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
      m_bytes.push_back(static_cast<unsigned char>(unit >> 8));
    }
    m_bytes.push_back(0x0A);
    m_bytes.push_back(0x00);
    return *this;
  }

  // A line of a text that holds only characters of the Basic Multilingual
  // Plane (as every text of the test models does).
  StreamBuilder& Line(const std::wstring& text) { return Line(std::u16string(text.begin(), text.end())); }
  // A line of a UTF-8 text of characters of the Basic Multilingual Plane.
  StreamBuilder& Line(const std::string& utf8) {
    std::u16string units;
    for (std::size_t i = 0; i < utf8.size();) {
      const auto byte = static_cast<unsigned char>(utf8[i]);
      const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : 3;
      unsigned code = length == 1 ? byte : length == 2 ? byte & 0x1Fu : byte & 0x0Fu;
      for (int k = 1; k < length && i + static_cast<std::size_t>(k) < utf8.size(); ++k) {
        code = (code << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3Fu);
      }
      units.push_back(static_cast<char16_t>(code));
      i += static_cast<std::size_t>(length);
    }
    return Line(units);
  }

  StreamBuilder& Raw(const std::vector<unsigned char>& bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
  }

  const std::vector<unsigned char>& Bytes() const { return m_bytes; }
  std::size_t Size() const { return m_bytes.size(); }

 private:
  std::vector<unsigned char> m_bytes;
};

}  // namespace TavoPersistTest
