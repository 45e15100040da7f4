// SPDX-License-Identifier: Apache-2.0
// Writes the window's XPM icon as a PNG for the desktop's icon theme, pixel for pixel, so that the
// installed icon is the one the window shows.
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: velmora-icon-png ICON.xpm OUT.png\n");
    return 2;
  }
  const QImage icon(QString::fromLocal8Bit(argv[1]));
  if (icon.isNull()) {
    std::fprintf(stderr, "velmora-icon-png: cannot read %s\n", argv[1]);
    return 1;
  }
  if (!icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "velmora-icon-png: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
