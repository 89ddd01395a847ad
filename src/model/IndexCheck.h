// Index checks shared by every operation that addresses a node by position.
#pragma once

#include <cstddef>
#include <cstdint>

namespace TavoCalc {

// Raises CInvalidArgException ("row index 3 out of range 0..2", or "row index
// 0 out of range: there is none" for an empty array) unless 0 <= index < size.
void CheckIndex(std::int64_t index, std::size_t size, const char* what);

// Raises CInvalidArgException ("<what> must not be null") for a null pointer.
void CheckNotNull(const void* pointer, const char* what);

}  // namespace TavoCalc
