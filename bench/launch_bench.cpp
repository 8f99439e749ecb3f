/*
 * Launches the program five times and times each from the start of its process until the middle
 * pixel of the X display stops being black. The median is held against 500 ms.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "report.h"
#include "support/process.h"

// Last, for the sake of its macros.
#include <X11/Xutil.h>

namespace wex::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Reads a single pixel. The mask keeps the low 24 bits, so whatever the top byte holds does not
// count as colour.
bool MiddleIsBlack(Display* display) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), DisplayWidth(display, 0) / 2,
                            DisplayHeight(display, 0) / 2, 1, 1, AllPlanes, ZPixmap);
  const bool black = (XGetPixel(image, 0, 0) & 0xffffff) == 0;
  XDestroyImage(image);
  return black;
}

/// Starts the real program on an empty, black display, and watches for its picture.
const bool kAdded = Add("launch", [] {
  Display* display = XOpenDisplay(nullptr);
  std::string saves = std::filesystem::temp_directory_path() / "wex-bench-XXXXXX";
  // mkdtemp fills in the X's in place, so `saves` names the real directory from here on.
  if (!display || !MiddleIsBlack(display) || !mkdtemp(saves.data())) _Exit(EXIT_FAILURE);
  setenv("XDG_DATA_HOME", saves.c_str(), 1);
  if (!freopen("/dev/null", "w", stderr)) _Exit(EXIT_FAILURE);  // the game's log
  setenv("ALSOFT_DRIVERS", "null", 1);

  std::vector<double> times(5);
  for (double& time : times) {
    while (!MiddleIsBlack(display)) std::this_thread::sleep_for(10ms);
    const auto start = Clock::now();
    const auto game = testing::Process::Run("wex");
    while (MiddleIsBlack(display) && Clock::now() - start < 10s) std::this_thread::sleep_for(2ms);
    // A launch that shows nothing is given up after 10 s and still recorded, at about 10,000 ms.
    time = (Clock::now() - start) / 1.0ms;
  }
  std::filesystem::remove_all(saves);
  std::ranges::sort(times);
  Report({"From launch to the first frame", times[times.size() / 2], "its budget", 500, "ms", 1});
});

}  // namespace
}  // namespace wex::bench
