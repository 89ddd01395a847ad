// The version of the loaded library.
#include <TavoCalcAPI/Version.h>

extern "C" const char* TavoGetVersion() { return TAVOCALCAPI_VERSION_STRING; }
