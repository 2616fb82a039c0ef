// SPDX-License-Identifier: MIT
// Reading the font configuration on a thread of its own while Qt starts.
// Fontconfig parses some seventy XML files before the first font can be
// matched (about 12 ms here); Qt does it when the form creates its first
// edit box, after the application object has spent longer than that
// connecting to the display. Started before the application object and
// waited for before the form, the parse overlaps that connection instead.
#pragma once

#include <thread>

// While one lives, fontconfig's current configuration is being loaded on a
// thread; Wait() (or the destructor) returns once it is loaded. Fontconfig
// installs one configuration atomically, so a caller that asks for it
// meanwhile gets the same one. Example: { FontConfigWarmUp warmUp;
// QApplication application(argc, argv); warmUp.Wait(); TForm1 form; } builds
// the form with fontconfig ready.
class FontConfigWarmUp {
 public:
  FontConfigWarmUp();
  ~FontConfigWarmUp();
  FontConfigWarmUp(const FontConfigWarmUp&) = delete;
  FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

  void Wait();

 private:
  std::thread loader_;
};
