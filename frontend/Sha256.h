// SHA-256 of a byte string (FIPS 180-4), for naming the input files of a run
// by their content.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tavo_calc {

// The 32-byte digest of data.
std::array<std::uint8_t, 32> Sha256(const std::string& data);

// The digest in 64 lower-case hexadecimal digits.
std::string Sha256Hex(const std::string& data);

}  // namespace tavo_calc
