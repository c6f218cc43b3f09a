#pragma once

// For tests and benchmarks only, with no other thread calling HolidaysOfYear: forgets every
// computed year, so that the next call computes again. Days returned earlier become invalid.
namespace calsheet::law::test_seam {

void ForgetComputedYears();

}  // namespace calsheet::law::test_seam
