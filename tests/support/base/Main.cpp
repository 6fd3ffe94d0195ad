/*
 * Runs the tests and fails the current one when an exception is logged, unless a CapturedLog built
 * with kExceptions is alive at that moment.
 */
#include <gmock/gmock.h>

#include "support/base/CapturedLog.h"

// A count and not a flag, so that captures may overlap: with two alive, the end of one leaves 1
// and exceptions stay expected.
static int expectingExceptions = 0;

CapturedLog::CapturedLog(Expecting expecting)
    : _expecting(expecting), _listener([this](Log::Level level, std::string_view line) {
        _lines.emplace_back(line);
        if (level >= Log::Level::Error) _errors.emplace_back(line);
      }) {
  if (_expecting == kExceptions) ++expectingExceptions;
}

CapturedLog::~CapturedLog() {
  if (_expecting == kExceptions) --expectingExceptions;
}

bool CapturedLog::Contains(std::string_view fragment) const {
  return std::ranges::any_of(_lines, [&](const std::string& line) { return line.find(fragment) != line.npos; });
}

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const Log::Listener failOnException([](Log::Level level, std::string_view line) {
    if (level == Log::Level::Exception && expectingExceptions == 0) ADD_FAILURE() << "caught exception: " << line;
  });
  return RUN_ALL_TESTS();
}
