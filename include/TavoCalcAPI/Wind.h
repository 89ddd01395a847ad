// Wind exposure of the container positions of a deck bay.
#pragma once

#include <TavoCalcAPI/Export.h>

#include <cstdint>

namespace WindType {
// The wind type of a container position: the wind-ratio index of nWindRatio.
enum Enum : std::int32_t {
  NoWind = 0,      // "No Wind"
  Percent100 = 1,  // "100%"
  Percent80 = 2,   // "80%"
  Percent50 = 3,   // "50%"
};
}  // namespace WindType

namespace TavoInterface {
namespace Tier {

// The wind type of one position, the sheltering row chosen from the stack
// profile between the position and the side of the bay. Refreshes the loaded
// tier range of every row of the bay. type is left as it is for a row without
// loaded containers. Raises CInvalidArgException for a bad index or a
// negative rule edition.
TAVO_API void GetWindType(int bay, int row, int tier, WindType::Enum& type);

// The same decision against the sheltering row shelterRow given by the
// caller; when the position is exposed as the top of its stack, shelterRow
// becomes row.
TAVO_API void GetWindType(int bay, int row, int tier, int& shelterRow, WindType::Enum& type);

}  // namespace Tier
}  // namespace TavoInterface
