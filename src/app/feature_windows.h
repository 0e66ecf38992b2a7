#pragma once

namespace tarvelo {

class MainWindow;

// Gives each navigation item the window that it opens.
void RegisterFeatureWindows(MainWindow& window);

}  // namespace tarvelo
