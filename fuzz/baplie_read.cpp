// Reads arbitrary bytes as an EDIFACT interchange: first segment by segment,
// then as a BAPLIE bay plan. Bad input must come out as EdifactError; what
// is read must hold: segments numbered 1, 2, ... with three-character tags,
// every container on a position of its own with a weight above 0 and not
// above the heaviest accepted.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "Baplie.h"
#include "Edifact.h"
#include "ShipParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavo_calc;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    SegmentReader reader(text);
    Segment segment;
    std::size_t count = 0;
    while (reader.Next(segment)) {
      if (segment.tag.size() != 3 || segment.number != ++count || segment.text.size() > size) std::abort();
    }
  } catch (const EdifactError& e) {
    if (e.Number() > size + 1) std::abort();
  }
  try {
    const StowagePlan plan = ReadBaplie(text);
    std::set<std::string> positions;
    for (const PlanContainer& c : plan.containers) {
      if (!(c.weight > 0.0 && c.weight <= kMaxContainerWeight)) std::abort();
      const std::string position = c.position.Text();
      if (position.size() != 7 || !positions.insert(position).second) std::abort();
      if ((c.position.bay % 2 != 0) != (c.type.length == LengthClass::Short)) std::abort();
    }
  } catch (const EdifactError&) {
  }
  return 0;
}
