// Reading and checking a ship description file (docs/ship-format.md).
#pragma once

#include <stdexcept>
#include <string>

#include "Provenance.h"
#include "ShipDescription.h"

namespace tavo_calc {

// Bad input: what() reads "<place in the file>: <what is wrong>", e.g.
// bays[2].stacks[5].tiers[3].type: unknown container type "41'".
class InputError : public std::runtime_error {
 public:
  InputError(const std::string& path, const std::string& message)
      : std::runtime_error(path.empty() ? message : path + ": " + message) {}
};

// Parses a description and checks it (CheckShip); sourceName names the text
// in every error.
ShipDesc ParseShip(const std::string& text, const std::string& sourceName);

// Reads the file and parses it; a file that cannot be read is an InputError.
// read, when given, receives the file's name and the SHA-256 of its bytes.
ShipDesc ReadShipFile(const std::string& fileName, InputFile* read = nullptr);

// The value of the optional "format" field.
constexpr const char* kShipFormatName = "tavo-calc ship 1";

// Largest layouts accepted: rows per bay, positions per stack.
constexpr int kMaxRows = 40;
constexpr int kMaxTiers = 30;

}  // namespace tavo_calc
