// ISO 6346 size-type codes of containers and the catalogue's container types.
#pragma once

#include <optional>
#include <string>

namespace tavo_calc {

// The length of a container as its bay number in a plan shows it: 20-foot
// (and shorter) containers stand in odd bays, 40-foot and longer ones in even.
enum class LengthClass { Short, Long };

struct SizeType {
  int type = 0;  // catalogue container-type index
  LengthClass length = LengthClass::Short;
  bool reefer = false;  // type group R (integral reefer)
  // Type group P, or 6 of the older numeric codes: a platform or flat rack,
  // whose racking the catalogue's types, all boxes, do not represent.
  bool platform = false;
};

// The catalogue type of a size-type code such as 22G1, 45R1, L5G1 (the size
// code, its first two characters, decides); empty for a code not mapped.
std::optional<SizeType> FindSizeType(const std::string& code);

// True for a code that ends in a letter (e.g. 22GP, 22GA): a type group
// code, or a container of reduced strength, which the catalogue's types, of
// full strength, do not represent.
bool ReducedStrength(const std::string& code);

}  // namespace tavo_calc
