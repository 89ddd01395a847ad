// Reading and checking a ship description file (docs/ship-format.md).
#pragma once

#include <stdexcept>
#include <string>

#include "ShipDescription.h"

namespace tavo_calc {

// Bad input: what() reads "<place in the file>: <what is wrong>", e.g.
// bays[2].stacks[5].tiers[3].type: unknown container type "41'".
class InputError : public std::runtime_error {
 public:
  InputError(const std::string& path, const std::string& message)
      : std::runtime_error(path.empty() ? message : path + ": " + message) {}
};

// Parses and checks a description; sourceName names the text in syntax errors.
ShipDesc ParseShip(const std::string& text, const std::string& sourceName);

// Reads the file and parses it; a file that cannot be read is an InputError.
ShipDesc ReadShipFile(const std::string& fileName);

// The whole content of a file; an InputError naming it when it cannot be
// read.
std::string ReadTextFile(const std::string& fileName);

// The value of the optional "format" field.
constexpr const char* kShipFormatName = "tavo-calc ship 1";

// Largest layouts accepted: rows per bay, positions per stack.
constexpr int kMaxRows = 40;
constexpr int kMaxTiers = 30;
// Heaviest container accepted, t: catches weights given in kg.
constexpr double kMaxContainerWeight = 100.0;
// Largest rod data accepted: modulus kN/mm², area mm², diameter mm.
constexpr double kMaxRodModulus = 1000.0;
constexpr double kMaxRodArea = 20000.0;
constexpr double kMaxRodDiameter = 150.0;

}  // namespace tavo_calc
