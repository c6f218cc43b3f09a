// Under real window managers: no maximize action is offered, and the window keeps its size
// whatever state another program asks for.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/calsheet_window.h"

namespace calsheet::e2e {
namespace {

struct StateCase {
  const char* name;
  const char* windowManager;
  std::vector<std::string> states;
};

void PrintTo(const StateCase& stateCase, std::ostream* out) {
  *out << stateCase.name;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

class WindowManagerTest : public CalsheetWindowTest,
                          public ::testing::WithParamInterface<StateCase> {};

TEST_P(WindowManagerTest, KeepsItsSizeWhateverStateIsAskedFor) {
  StartWindowManager(GetParam().windowManager);
  StartCalsheet();
  const std::string display = desktop_->Display();
  std::vector<std::string> actions;
  ASSERT_TRUE(WaitUntil([&] {
    return !(actions = AtomNames(display, window_, "_NET_WM_ALLOWED_ACTIONS")).empty();
  })) << "the window manager lists no actions for the window";
  EXPECT_FALSE(Has(actions, "_NET_WM_ACTION_MAXIMIZE_HORZ") ||
               Has(actions, "_NET_WM_ACTION_MAXIMIZE_VERT"))
      << "the window manager offers to maximize it";

  RequestStates(display, window_, GetParam().states);
  // Requests are handled in order: once a harmless one sent afterwards is granted, the window
  // manager has dealt with these too.
  RequestStates(display, window_, {"_NET_WM_STATE_ABOVE"});
  ASSERT_TRUE(WaitUntil(
      [&] { return Has(AtomNames(display, window_, "_NET_WM_STATE"), "_NET_WM_STATE_ABOVE"); }));

  std::vector<std::string> states;
  Size size;
  const bool normal = WaitUntil([&] {
    states = AtomNames(display, window_, "_NET_WM_STATE");
    size = WindowSize(display, window_);
    return size == Size{423, 280} && !Has(states, "_NET_WM_STATE_FULLSCREEN") &&
           !Has(states, "_NET_WM_STATE_MAXIMIZED_HORZ") &&
           !Has(states, "_NET_WM_STATE_MAXIMIZED_VERT");
  });
  std::string shown;
  for (const std::string& state : states) shown += " " + state;
  EXPECT_TRUE(normal) << "the window is " << size.width << " x " << size.height << "," << shown;
}

const std::vector<std::string> Maximized{"_NET_WM_STATE_MAXIMIZED_VERT",
                                         "_NET_WM_STATE_MAXIMIZED_HORZ"};
const std::vector<std::string> FullScreen{"_NET_WM_STATE_FULLSCREEN"};

const StateCase StateCases[] = {
    {"OpenboxMaximize", "openbox", Maximized},
    {"OpenboxFullScreen", "openbox", FullScreen},
    {"Xfwm4Maximize", "xfwm4", Maximized},
    {"Xfwm4FullScreen", "xfwm4", FullScreen},
};

INSTANTIATE_TEST_SUITE_P(Asked, WindowManagerTest, ::testing::ValuesIn(StateCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace calsheet::e2e
