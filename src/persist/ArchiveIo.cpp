/*
 * Converts between C++ values and the bytes of the archive, building numbers by shifts so that the
 * stream does not depend on the byte order of the machine. Reads pass through the Tracker, which
 * shares the reader's current place and copies it at the first short read. An Enter call therefore
 * has to come before the reads of its node. The writer mirrors the reader's formats and keeps no
 * position.
 */
#include "persist/ArchiveIo.h"

#include <TavoCalcAPI/Persist.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace TavoCalc {

namespace {

// Starts at the last, most significant byte: 34 12 (hex) gives 0x12, then 0x1234. count may be at
// most 8, the width of the result.
std::uint64_t FromLittleEndian(const unsigned char* bytes, unsigned int count) {
  std::uint64_t value = 0;
  for (unsigned int i = count; i > 0; --i) {
    value = (value << 8) | bytes[i - 1];
  }
  return value;
}

void ToLittleEndian(std::uint64_t value, unsigned char* bytes, unsigned int count) {
  for (unsigned int i = 0; i < count; ++i) {
    bytes[i] = static_cast<unsigned char>(value & 0xFF);
    value >>= 8;
  }
}

}  // namespace

int LoadingFileVersion() { return IProductInfo::Instance()->GetLoadingFileVersion(); }

unsigned int ArchiveReader::Tracker::Read(void* buffer, unsigned int count) {
  const unsigned int delivered = m_inner.Read(buffer, count);
  // Later short reads must not replace the noted place, as the Enter calls may have moved on by
  // then. The place is copied because m_place keeps changing.
  if (delivered < count && !m_exhausted) {
    m_exhausted = true;
    m_endPlace = m_place;
  }
  return delivered;
}

void ArchiveReader::Tracker::Write(const void* buffer, unsigned int count) { m_inner.Write(buffer, count); }

// The tracker holds references to this reader's own members, which is why the reader cannot be
// copied.
ArchiveReader::ArchiveReader(CArchive& ar, int version)
    : m_tracker(ar, m_place, m_endPlace), m_version(version) {
  EnterShip();
}

void ArchiveReader::EnterShip() {
  m_place = Place{};
  m_place.node = "ship";
}

// Each level names itself after the levels below it are cleared.
void ArchiveReader::EnterBay(int index, int count) {
  m_place.bay = index;
  m_place.bayCount = count;
  // Index -1 marks the row, and through it the tier and corner, as not entered. The nested calls
  // also overwrite node, so "bay" is set after them.
  EnterRow(-1, 0);
  m_place.node = "bay";
}

void ArchiveReader::EnterRow(int index, int count) {
  m_place.row = index;
  m_place.rowCount = count;
  EnterTier(-1, 0);
  m_place.node = "row";
}

void ArchiveReader::EnterTier(int index, int count) {
  m_place.tier = index;
  m_place.tierCount = count;
  EnterTierPart("tier");
}

void ArchiveReader::EnterTierPart(const char* node, int corner) {
  m_place.node = node;
  m_place.corner = corner;
}

bool ArchiveReader::ReadBytes(unsigned char* buffer, unsigned int count) {
  return m_tracker.Read(buffer, count) == count;
}

bool ArchiveReader::Int32(int& field) {
  unsigned char bytes[4];
  if (!ReadBytes(bytes, 4)) {
    return false;
  }
  const auto bits = static_cast<std::uint32_t>(FromLittleEndian(bytes, 4));
  std::int32_t value;
  // Copies the bit pattern, so FF FF FF FF becomes -1 without a narrowing conversion.
  std::memcpy(&value, &bits, sizeof value);
  field = value;
  return true;
}

bool ArchiveReader::Double(double& field) {
  unsigned char bytes[8];
  if (!ReadBytes(bytes, 8)) {
    return false;
  }
  const std::uint64_t bits = FromLittleEndian(bytes, 8);
  double value;
  std::memcpy(&value, &bits, sizeof value);
  field = value;
  return true;
}

void ArchiveReader::Bool(bool& field) {
  unsigned char byte;
  if (ReadBytes(&byte, 1)) {
    field = byte != 0;
  }
}

void ArchiveReader::ByteAsInt(int& field) {
  unsigned char byte;
  if (ReadBytes(&byte, 1)) {
    field = byte;
  }
}

int ArchiveReader::Count() {
  // A short read leaves this 0 in place, so a caller's loop over the entries does not run.
  int count = 0;
  Int32(count);
  return std::max(count, 0);
}

bool ArchiveReader::Presence() {
  bool present = false;
  Bool(present);
  return present;
}

// Goes through the tracker, not the host's archive, so that an end of stream inside a text is
// noted too.
void ArchiveReader::Line(std::wstring& field) { m_tracker.ReadString(field); }

void ArchiveReader::NarrowLine(std::string& field) {
  std::wstring line;
  Line(line);
  field = TavoText::WideToUtf8(line);
}

void ArchiveReader::Skip(unsigned int bytes) {
  unsigned char scratch[64];
  while (bytes > 0) {
    const unsigned int chunk = std::min(bytes, static_cast<unsigned int>(sizeof scratch));
    // Skipping 150 bytes takes chunks of 64, 64 and 22; after a short one there is nothing left to
    // consume.
    if (!ReadBytes(scratch, chunk)) {
      return;
    }
    bytes -= chunk;
  }
}

void ArchiveWriter::Int32(int value) {
  std::uint32_t bits;
  // Shifting needs the unsigned pattern: -1 is written as four FF bytes.
  std::memcpy(&bits, &value, sizeof bits);
  unsigned char bytes[4];
  ToLittleEndian(bits, bytes, 4);
  m_ar.Write(bytes, 4);
}

void ArchiveWriter::Double(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  unsigned char bytes[8];
  ToLittleEndian(bits, bytes, 8);
  m_ar.Write(bytes, 8);
}

void ArchiveWriter::Bool(bool value) {
  const unsigned char byte = value ? 1 : 0;
  m_ar.Write(&byte, 1);
}

void ArchiveWriter::Line(const std::wstring& text) {
  std::wstring line = text;
  std::replace_if(
      line.begin(), line.end(), [](wchar_t ch) { return ch == L'\r' || ch == L'\n'; }, L' ');
  // Added after the replacement, which would otherwise turn the terminator into a space as well.
  // Breaks are replaced one for one, so the text keeps its length.
  line.push_back(L'\n');
  m_ar.WriteString(line);
}

void ArchiveWriter::NarrowLine(const std::string& text) { Line(TavoText::Utf8ToWide(text)); }

}  // namespace TavoCalc
