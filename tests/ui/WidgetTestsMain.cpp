// The widget-test program: every Qt Test class of the windows, one class per run.
//   widget_tests <test> [Qt Test options]
// where <test> is the name of the file that holds the class, without its extension.
#include <QApplication>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "tests/support/WidgetTests.h"

namespace deedhold::testing {

namespace {

std::map<std::string, WidgetTestClass>& Classes() {
  static std::map<std::string, WidgetTestClass> classes;
  return classes;
}

}  // namespace

bool RegisterWidgetTest(const char* file, WidgetTestClass testClass) {
  const std::string name = std::filesystem::path(file).stem().string();
  if (!Classes().emplace(name, std::move(testClass)).second) {
    // A second class of one name would never run.
    std::fprintf(stderr, "two widget test classes in %s\n", file);
    std::abort();
  }
  return true;
}

}  // namespace deedhold::testing

int main(int argc, char* argv[]) {
  const auto& classes = deedhold::testing::Classes();
  const auto chosen = argc > 1 ? classes.find(argv[1]) : classes.end();
  if (chosen == classes.end()) {
    std::fprintf(stderr, "usage: %s <test> [Qt Test options]\ntests:\n", argv[0]);
    for (const auto& [name, testClass] : classes) std::fprintf(stderr, "  %s\n", name.c_str());
    return 2;
  }
  if (*chosen->second.ScaleFactor != '\0') qputenv("QT_SCALE_FACTOR", chosen->second.ScaleFactor);
  // What QTEST_MAIN sets up for a widget test, with the class's name in place of the program's.
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  const std::unique_ptr<QObject> test = chosen->second.Make();
  argv[1] = argv[0];
  return QTest::qExec(test.get(), argc - 1, argv + 1);
}
