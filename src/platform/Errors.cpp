// The errors the library raises.
#include <TavoCalcAPI/Platform.h>

CInvalidArgException::CInvalidArgException(const std::string& what) : std::invalid_argument(what) {}

CInvalidArgException::~CInvalidArgException() = default;

CNumericException::CNumericException(const std::string& what) : std::runtime_error(what) {}

CNumericException::~CNumericException() = default;

// Never returns normally, so the argument checks that call it need no return statement after the
// call to protect the code below.
void AfxThrowInvalidArgException(const std::string& what) { throw CInvalidArgException(what); }
