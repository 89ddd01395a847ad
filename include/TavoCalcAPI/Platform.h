// Platform services of TavoCalcAPI: the serialisation archive, the errors the
// library raises, message boxes and text conversions.
#pragma once

#include <TavoCalcAPI/Export.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Archive
// ---------------------------------------------------------------------------

// A byte stream that the model is written to or read from. Hosts derive their
// own archives from it or use the memory and file archives below.
class TAVO_API CArchive {
 public:
  virtual ~CArchive();

  // Delivers up to count bytes into buffer and returns how many were
  // delivered: fewer at the end of the stream (the rest of the buffer is left
  // untouched), never an error.
  virtual unsigned int Read(void* buffer, unsigned int count) = 0;

  // Appends exactly count bytes.
  virtual void Write(const void* buffer, unsigned int count) = 0;

  // Reads one line of UTF-16LE code units up to the first LF or CR; the
  // terminator is not part of the text, and after a CR one more code unit (the
  // LF of a CR LF pair) is consumed and dropped. At the end of the stream the
  // text read so far is the value. Returns false when the end of the stream
  // was reached before any code unit or terminator could be read. A last odd
  // byte at the end of the stream is dropped.
  bool ReadString(std::wstring& line);

  // Appends the UTF-16LE code units of text, without terminator.
  void WriteString(const std::wstring& text);

 protected:
  CArchive() = default;
  CArchive(const CArchive&) = default;
  CArchive& operator=(const CArchive&) = default;
};

// An archive in memory: default-constructed it is empty and collects what is
// written; constructed from bytes it delivers them to Read.
class TAVO_API CMemoryArchive : public CArchive {
 public:
  CMemoryArchive();
  explicit CMemoryArchive(std::vector<unsigned char> bytes);
  ~CMemoryArchive() override;

  unsigned int Read(void* buffer, unsigned int count) override;
  void Write(const void* buffer, unsigned int count) override;

  // Every byte held: the bytes given at construction followed by those written.
  const std::vector<unsigned char>& Bytes() const;

 private:
  std::vector<unsigned char> m_bytes;
  std::size_t m_readPos = 0;
};

// An archive over a file, opened either for loading or for storing.
class TAVO_API CFileArchive : public CArchive {
 public:
  enum class Mode { Load, Store };

  // Opens path; raises std::runtime_error naming the path when the file
  // cannot be opened.
  CFileArchive(const std::string& path, Mode mode);
  ~CFileArchive() override;
  CFileArchive(const CFileArchive&) = delete;
  CFileArchive& operator=(const CFileArchive&) = delete;

  unsigned int Read(void* buffer, unsigned int count) override;
  // Raises std::runtime_error naming the path when the bytes cannot be
  // written, or when the archive was opened for loading.
  void Write(const void* buffer, unsigned int count) override;

  // Writes buffered bytes to the file; raises std::runtime_error on failure.
  void Flush();

 private:
  std::string m_path;
  Mode m_mode;
  void* m_file = nullptr;  // the C stream
};

// ---------------------------------------------------------------------------
// Errors
// ---------------------------------------------------------------------------

// Raised for a bad index or argument; what() says what was wrong, e.g.
// "bay index 3 out of range 0..2". Nothing of the model has changed when it
// reaches the caller.
class TAVO_API CInvalidArgException : public std::invalid_argument {
 public:
  explicit CInvalidArgException(const std::string& what);
  ~CInvalidArgException() override;
};

// Raised by the linear solver when a lashing system cannot be solved.
class TAVO_API CNumericException : public std::runtime_error {
 public:
  explicit CNumericException(const std::string& what);
  ~CNumericException() override;
};

// Raises CInvalidArgException with the given explanation.
[[noreturn]] TAVO_API void AfxThrowInvalidArgException(const std::string& what);

// ---------------------------------------------------------------------------
// Message boxes
// ---------------------------------------------------------------------------

extern "C" {
// Receives the text of every message box the library shows. type is the box
// type the library asks for (0: an OK box). user is the pointer given when the
// handler was registered.
typedef void (*TavoMessageHandler)(const wchar_t* text, unsigned int type, void* user);

// Registers the handler of message boxes; a null handler restores the default,
// which writes the text to standard error.
TAVO_API void TavoSetMessageHandler(TavoMessageHandler handler, void* user);
}

// Shows a message box with text; returns when it has been shown. The answer is
// not used; the result is always 1 (OK).
TAVO_API int AfxMessageBox(const std::wstring& text, unsigned int type = 0, unsigned int helpId = 0);

// ---------------------------------------------------------------------------
// Text conversions
// ---------------------------------------------------------------------------

namespace TavoText {

// UTF-8 to a wide string (one wchar_t per code point). An invalid sequence
// becomes U+FFFD.
TAVO_API std::wstring Utf8ToWide(const std::string& utf8);

// Wide string to UTF-8. A code point that cannot be encoded (a lone surrogate,
// a value above U+10FFFF) becomes U+FFFD.
TAVO_API std::string WideToUtf8(const std::wstring& text);

// Wide string to UTF-16 code units: characters outside the BMP become
// surrogate pairs, invalid code points U+FFFD.
TAVO_API std::u16string WideToUtf16(const std::wstring& text);

// UTF-16 code units to a wide string: surrogate pairs become one character, a
// lone surrogate becomes U+FFFD.
TAVO_API std::wstring Utf16ToWide(const std::u16string& text);

// printf-style formatting into a wide string, as swprintf understands it:
// "%d", "%f", "%ls" for a wide string ("%s" takes a narrow string). Raises
// CInvalidArgException when the text cannot be formatted.
TAVO_API std::wstring Format(const wchar_t* format, ...);

}  // namespace TavoText
