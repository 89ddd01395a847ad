// Exit statuses of tavo-calc.
#pragma once

namespace tavo_calc {

constexpr int kExitOk = 0;            // every position passes
constexpr int kExitFail = 1;          // a position fails its allowables, or a bay was not evaluated
constexpr int kExitBadInput = 2;      // bad description file or command line; nothing written
constexpr int kExitLibraryError = 3;  // the library raised an error; nothing written

}  // namespace tavo_calc
