#pragma once

namespace calsheet::law {

// TT - UT in seconds at a moment given as a Gregorian year with its fraction (2024.5 is mid-2024):
// observed values from 1948 to the start of 2026, a published model after them, and the first
// observed value held for earlier moments, which the law calendar never asks for.
double DeltaTSeconds(double year);

}  // namespace calsheet::law
