#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace deedhold::testing {

// How the widget-test program makes one Qt Test class, and the scale factor its screen
// needs (empty for the default).
struct WidgetTestClass {
  std::function<std::unique_ptr<QObject>()> Make;
  const char* ScaleFactor = "";
};

// Enters the class of the test file `file` for the widget-test program, under the file's name
// without folder and extension. The result only lets the entry run at static initialisation.
bool RegisterWidgetTest(const char* file, WidgetTestClass testClass);

}  // namespace deedhold::testing

// Ends a widget-test file in place of QTEST_MAIN: `widget_tests <file name> [Qt Test options]`
// runs the class, as ctest does for each file.
#define DEEDHOLD_WIDGET_TEST(Class) DEEDHOLD_WIDGET_TEST_AT_SCALE(Class, "")
// The same for a class that runs on a screen of `factor` device pixels per logical pixel.
#define DEEDHOLD_WIDGET_TEST_AT_SCALE(Class, factor)                  \
  [[maybe_unused]] static const bool kRegistered##Class =             \
      ::deedhold::testing::RegisterWidgetTest(__FILE__, {[] { return std::unique_ptr<QObject>(new Class); }, factor});
