// The archive base (line reading and writing in UTF-16LE) and the memory
// archive.
#include <TavoCalcAPI/Platform.h>

#include <climits>
#include <cstring>

CArchive::~CArchive() = default;

// False comes back only when the stream ends before one whole code unit was read, so an empty line
// still gives true. Either way line is replaced, and a last line without a terminator is returned
// like the others.
bool CArchive::ReadString(std::wstring& line) {
  std::u16string units;
  bool readSomething = false;
  for (;;) {
    unsigned char pair[2];
    if (Read(pair, 2) < 2) {
      break;  // end of the stream; a last odd byte is dropped
    }
    readSomething = true;
    // The low byte comes first whatever the machine's byte order: 0x41 0x00 gives 0x0041, the
    // letter A.
    const char16_t unit = static_cast<char16_t>(pair[0] | (pair[1] << 8));
    if (unit == u'\n') {
      break;
    }
    if (unit == u'\r') {
      // The code unit after a carriage return is the line feed of a CR LF
      // pair and is dropped with it.
      Read(pair, 2);
      break;
    }
    units.push_back(unit);
  }
  line = TavoText::Utf16ToWide(units);
  return readSomething;
}

// Adds no terminator: text meant to be read back by ReadString as a line must carry its own line
// feed.
void CArchive::WriteString(const std::wstring& text) {
  const std::u16string units = TavoText::WideToUtf16(text);
  if (units.empty()) {
    return;
  }
  // Write counts bytes in an unsigned int and each unit takes two, so a longer text would have its
  // size cut by the cast below.
  if (units.size() > UINT_MAX / 2) {
    AfxThrowInvalidArgException("CArchive::WriteString: text of " + std::to_string(units.size()) +
                                " code units is too long for one write");
  }
  std::vector<unsigned char> bytes;
  bytes.reserve(units.size() * 2);
  for (const char16_t unit : units) {
    bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
    bytes.push_back(static_cast<unsigned char>(unit >> 8));
  }
  Write(bytes.data(), static_cast<unsigned int>(bytes.size()));
}

CMemoryArchive::CMemoryArchive() = default;

CMemoryArchive::CMemoryArchive(std::vector<unsigned char> bytes) : m_bytes(std::move(bytes)) {}

CMemoryArchive::~CMemoryArchive() = default;

unsigned int CMemoryArchive::Read(void* buffer, unsigned int count) {
  if (count == 0) {
    return 0;
  }
  if (buffer == nullptr) {
    AfxThrowInvalidArgException("CMemoryArchive::Read: null buffer for " + std::to_string(count) + " bytes");
  }
  // The read position advances only by what was delivered, so this difference cannot wrap. With 10
  // bytes held and 8 read, a request for 4 delivers 2.
  const std::size_t available = m_bytes.size() - m_readPos;
  const std::size_t delivered = count < available ? count : available;
  if (delivered > 0) {
    std::memcpy(buffer, m_bytes.data() + m_readPos, delivered);
    m_readPos += delivered;
  }
  return static_cast<unsigned int>(delivered);
}

void CMemoryArchive::Write(const void* buffer, unsigned int count) {
  if (count == 0) {
    return;
  }
  if (buffer == nullptr) {
    AfxThrowInvalidArgException("CMemoryArchive::Write: null buffer for " + std::to_string(count) + " bytes");
  }
  const auto* bytes = static_cast<const unsigned char*>(buffer);
  // Appending leaves the read position alone, so bytes written here can be read back from the same
  // archive.
  m_bytes.insert(m_bytes.end(), bytes, bytes + count);
}

const std::vector<unsigned char>& CMemoryArchive::Bytes() const { return m_bytes; }
