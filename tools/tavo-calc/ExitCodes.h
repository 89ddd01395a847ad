// Exit statuses of tavo-calc.
#pragma once

namespace tavo_calc {

constexpr int kExitOk = 0;  // every position passes
// A position fails its allowables, a bay was not evaluated, or nothing
// loaded was evaluated (no verdict).
constexpr int kExitFail = 1;
// Bad description file, archive or command line, or an output that cannot be
// written; nothing written.
constexpr int kExitBadInput = 2;
constexpr int kExitLibraryError = 3;  // the library raised an error; nothing written

}  // namespace tavo_calc
