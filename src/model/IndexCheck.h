// Index checks shared by every operation that addresses a node by position.
#pragma once

#include <cstddef>
#include <cstdint>

namespace TavoCalc {

// Raises CInvalidArgException ("row index 3 out of range 0..2", or "row index
// 0 out of range: there is none" for an empty array).
[[noreturn]] void ThrowIndexOutOfRange(std::int64_t index, std::size_t size, const char* what);

// Raises as ThrowIndexOutOfRange unless 0 <= index < size. Every access to a
// node by position passes here, so the check itself is inline.
inline void CheckIndex(std::int64_t index, std::size_t size, const char* what) {
  if (index < 0 || static_cast<std::uint64_t>(index) >= size) ThrowIndexOutOfRange(index, size, what);
}

// Raises CInvalidArgException ("<what> must not be null") for a null pointer.
void CheckNotNull(const void* pointer, const char* what);

}  // namespace TavoCalc
