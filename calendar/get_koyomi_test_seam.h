#pragma once

// For tests only: puts the stored equinox days back to their state at process start.
namespace calsheet::GetKoyomi::test_seam {

void ResetStoredDays();

}  // namespace calsheet::GetKoyomi::test_seam
