#pragma once

namespace tarvelo {

// Hands the memory the program no longer uses back to the system; run whenever the application
// loses activation, when the user has moved on to something else.
void WorkingSetTrimmer();

}  // namespace tarvelo
