// Counts every global allocation of the test binary, so tests can check that
// hot paths (scoring previews, text layout) allocate nothing once warm.
#pragma once

namespace lumora::testing {

int allocationCount();

}  // namespace lumora::testing
