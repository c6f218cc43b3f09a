#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>

// The tests compute the pictures that the window should show with the toolkit's own default
// palette, so they need an application object; it never opens a window.
int main(int argc, char* argv[]) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The palette must be the toolkit's default, as on the tests' bare X server.
  unsetenv("QT_QPA_PLATFORMTHEME");
  QGuiApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
