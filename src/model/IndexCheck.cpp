#include "model/IndexCheck.h"

#include <TavoCalcAPI/Platform.h>

#include <string>

namespace TavoCalc {

void ThrowIndexOutOfRange(std::int64_t index, std::size_t size, const char* what) {
  std::string message = std::string(what) + " index " + std::to_string(index) + " out of range";
  if (size == 0) {
    message += ": there is none";
  } else {
    message += " 0.." + std::to_string(size - 1);
  }
  AfxThrowInvalidArgException(message);
}

void CheckNotNull(const void* pointer, const char* what) {
  if (pointer == nullptr) AfxThrowInvalidArgException(std::string(what) + " must not be null");
}

}  // namespace TavoCalc
