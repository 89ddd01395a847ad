// Conversions between UTF-8, UTF-16 and wide strings (one wchar_t per code
// point), and printf-style formatting of wide strings.
#include <TavoCalcAPI/Platform.h>

#include <cstdarg>
#include <cwchar>

static_assert(sizeof(wchar_t) == 4, "wide strings are expected to hold one UTF-32 code point per wchar_t");

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kMaxCodePoint = 0x10FFFF;

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The code point a wide character stands for, U+FFFD when it is none.
char32_t CodePoint(wchar_t c) {
  const auto value = static_cast<char32_t>(static_cast<std::uint32_t>(c));
  return value > kMaxCodePoint || IsSurrogate(value) ? kReplacement : value;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// The shape of a UTF-8 sequence given its lead byte: its length, the value
// bits of the lead byte and the range of the second byte, which excludes
// overlong forms, surrogates and values above U+10FFFF.
struct Utf8Lead {
  int length;  // 0: not a lead byte
  char32_t bits;
  unsigned char secondMin;
  unsigned char secondMax;
};

Utf8Lead ClassifyLead(unsigned char b) {
  if (b >= 0xC2 && b <= 0xDF) return {2, b & 0x1Fu, 0x80, 0xBF};
  if (b == 0xE0) return {3, b & 0x0Fu, 0xA0, 0xBF};
  if (b == 0xED) return {3, b & 0x0Fu, 0x80, 0x9F};
  if (b >= 0xE1 && b <= 0xEF) return {3, b & 0x0Fu, 0x80, 0xBF};
  if (b == 0xF0) return {4, b & 0x07u, 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3) return {4, b & 0x07u, 0x80, 0xBF};
  if (b == 0xF4) return {4, b & 0x07u, 0x80, 0x8F};
  return {0, 0, 0, 0};
}

}  // namespace

namespace TavoText {

// An ill-formed sequence is replaced by one U+FFFD per maximal subpart (the
// longest prefix of a well-formed sequence), so the text after it stays
// intact.
std::wstring Utf8ToWide(const std::string& utf8) {
  std::wstring out;
  out.reserve(utf8.size());
  const std::size_t n = utf8.size();
  std::size_t i = 0;
  while (i < n) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out.push_back(static_cast<wchar_t>(lead));
      ++i;
      continue;
    }
    const Utf8Lead shape = ClassifyLead(lead);
    if (shape.length == 0) {
      out.push_back(static_cast<wchar_t>(kReplacement));
      ++i;
      continue;
    }
    char32_t value = shape.bits;
    int taken = 1;
    unsigned char min = shape.secondMin;
    unsigned char max = shape.secondMax;
    while (taken < shape.length && i + taken < n) {
      const auto b = static_cast<unsigned char>(utf8[i + taken]);
      if (b < min || b > max) {
        break;
      }
      value = (value << 6) | (b & 0x3Fu);
      ++taken;
      min = 0x80;
      max = 0xBF;
    }
    out.push_back(static_cast<wchar_t>(taken == shape.length ? value : kReplacement));
    i += static_cast<std::size_t>(taken);
  }
  return out;
}

std::string WideToUtf8(const std::wstring& text) {
  std::string out;
  out.reserve(text.size());
  for (const wchar_t c : text) {
    AppendUtf8(out, CodePoint(c));
  }
  return out;
}

std::u16string WideToUtf16(const std::wstring& text) {
  std::u16string out;
  out.reserve(text.size());
  for (const wchar_t c : text) {
    const char32_t value = CodePoint(c);
    if (value < 0x10000) {
      out.push_back(static_cast<char16_t>(value));
    } else {
      const char32_t offset = value - 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
    }
  }
  return out;
}

std::wstring Utf16ToWide(const std::u16string& text) {
  std::wstring out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t unit = text[i];
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      const char32_t low = text[i + 1];
      out.push_back(static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00)));
      ++i;
    } else {
      out.push_back(static_cast<wchar_t>(IsSurrogate(unit) ? kReplacement : unit));
    }
  }
  return out;
}

std::wstring Format(const wchar_t* format, ...) {
  if (format == nullptr) {
    AfxThrowInvalidArgException("TavoText::Format: null format");
  }
  // vswprintf reports a buffer that is too small only by failing, so the
  // buffer grows until the text fits. A text that still fails at the limit
  // cannot be formatted at all (a bad conversion, or a narrow "%s" argument
  // that is not valid multibyte text).
  constexpr std::size_t kMaxLength = std::size_t{1} << 22;
  std::vector<wchar_t> buffer(256);
  for (;;) {
    va_list args;
    va_start(args, format);
    const int written = std::vswprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    if (written >= 0 && static_cast<std::size_t>(written) < buffer.size()) {
      return std::wstring(buffer.data(), static_cast<std::size_t>(written));
    }
    if (buffer.size() >= kMaxLength) {
      AfxThrowInvalidArgException("TavoText::Format: the format \"" + WideToUtf8(format) +
                                  "\" cannot be applied to its arguments");
    }
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace TavoText
