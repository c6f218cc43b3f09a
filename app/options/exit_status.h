#pragma once

// How the programs end, both of them and the build's icon maker alike.
namespace calsheet::options {

inline constexpr int ExitSuccess = 0;
// Writing failed (a sheet, a listing, standard output), or no display could be opened.
inline constexpr int ExitFailure = 1;
// Bad usage, or input that cannot be used (a holidays file, a background, a month).
inline constexpr int ExitBadInput = 2;

}  // namespace calsheet::options
