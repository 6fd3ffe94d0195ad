#pragma once

#include <initializer_list>
#include <string_view>

/// A way to open a screen that its opener has to fill, for the command `open`.
struct ScreenSample {
  std::string_view name;
  void (*open)();

  /// Null when there is none of that name.
  static const ScreenSample* Find(std::string_view name);
};

/// Adds samples. Define one as a static, in a file of this folder for each family of screens.
struct ScreenSampleTable {
  ScreenSampleTable(std::initializer_list<ScreenSample> samples);
};
