// Symbol visibility of the TavoCalcAPI shared library.
//
// The library is built with hidden visibility by default; only what is marked
// TAVO_API is exported from the shared object.
#pragma once

#if defined(_WIN32)
#if defined(TAVOCALCAPI_BUILDING)
#define TAVO_API __declspec(dllexport)
#else
#define TAVO_API __declspec(dllimport)
#endif
#else
#define TAVO_API __attribute__((visibility("default")))
#endif
