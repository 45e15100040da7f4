// SPDX-License-Identifier: Apache-2.0
// velmora_toolkit_probe --list: velmora's list of the toolkit's own options, "value NAME" or
// "flag NAME" a line. velmora_toolkit_probe ARGUMENT...: starts QApplication on them and prints
// the arguments it left, one a line, as the Qt in use takes them.
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "app/CommandLine.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
    for (const QString& name : velmora::ToolkitOptionsWithValue()) {
      std::printf("value %s\n", qPrintable(name));
    }
    for (const QString& name : velmora::ToolkitFlags()) std::printf("flag %s\n", qPrintable(name));
    return 0;
  }
  const QApplication app(argc, argv);
  for (int i = 1; i < argc; ++i) std::printf("%s\n", argv[i]);
  return 0;
}
