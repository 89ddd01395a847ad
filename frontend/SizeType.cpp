#include "SizeType.h"

#include <array>

namespace tavo_calc {

namespace {

struct SizeCode {
  char length;  // ISO 6346 length code
  char height;  // ISO 6346 height and width code
  int type;     // catalogue index
  LengthClass lengthClass;
};

// Length codes: 2 20 ft, 3 30 ft, C 24 ft 6 in (7 430 mm), 4 40 ft, H 43 ft,
// L 45 ft, M 48 ft, N 49 ft, P 53 ft. Height codes for a width of 8 ft: 0 8 ft,
// 2 8 ft 6 in, 4 9 ft, 5 9 ft 6 in; C and E 8 ft 6 in and 9 ft 6 in for widths
// over 8 ft up to 2 500 mm; L and N the same for widths over 2 500 mm.
constexpr LengthClass S = LengthClass::Short;
constexpr LengthClass G = LengthClass::Long;
constexpr std::array<SizeCode, 20> kCodes = {{
    {'2', '0', 0, S},   // 20'x8'x8'
    {'2', '2', 1, S},   // 20'x8'x8'6
    {'2', '5', 2, S},   // 20'x8'x9'6
    {'C', '2', 3, S},   // 24'x8'x8'6
    {'C', '5', 4, S},   // 24'x8'x9'6
    {'C', 'L', 5, S},   // 24'x8'6x8'6
    {'C', 'N', 6, S},   // 24'x8'6x9'6
    {'3', '0', 7, S},   // 30'x8'x8'
    {'3', '2', 8, S},   // 30'x8'x8'6
    {'4', 'C', 12, G},  // 40'x2.5x8'6
    {'4', 'E', 13, G},  // 40'x2.5'x9'6
    {'4', '0', 14, G},  // 40'x8'x8'
    {'4', '2', 15, G},  // 40'x8'x8'6
    {'4', '4', 16, G},  // 40'x8'x9'
    {'4', '5', 17, G},  // 40'x8'x9'6
    {'H', '0', 18, G},  // 43'x8'x8'
    {'L', '5', 19, G},  // 45'x8'x9'6
    {'M', 'N', 21, G},  // 48'x8'6x9'6.5
    {'N', 'N', 23, G},  // 49'x2.6'x9'
    {'P', 'N', 24, G},  // 53'x8'6x9'6.5
}};

}  // namespace

bool ReducedStrength(const std::string& code) { return code.size() == 4 && code[3] >= 'A' && code[3] <= 'Z'; }

std::optional<SizeType> FindSizeType(const std::string& code) {
  if (code.size() != 4 || ReducedStrength(code)) return std::nullopt;
  for (const SizeCode& c : kCodes) {
    if (c.length == code[0] && c.height == code[1]) {
      SizeType t;
      t.type = c.type;
      t.length = c.lengthClass;
      t.reefer = code[2] == 'R';
      t.platform = code[2] == 'P' || code[2] == '6';
      return t;
    }
  }
  return std::nullopt;
}

}  // namespace tavo_calc
