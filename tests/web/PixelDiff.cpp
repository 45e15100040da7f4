// SPDX-License-Identifier: Apache-2.0
// How many pixels of an expected picture differ from a larger image's at an offset, for the
// page's pixel test: PixelDiff EXPECTED.png SHOWN.png LEFT TOP prints "differing total". A
// pixel outside the shown image differs.
#include <QImage>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: PixelDiff EXPECTED.png SHOWN.png LEFT TOP\n");
    return 2;
  }
  const QImage expected = QImage(argv[1]).convertToFormat(QImage::Format_RGB32);
  const QImage shown = QImage(argv[2]).convertToFormat(QImage::Format_RGB32);
  if (expected.isNull() || shown.isNull()) {
    std::fprintf(stderr, "PixelDiff: cannot read the pictures\n");
    return 2;
  }
  const int left = std::atoi(argv[3]), top = std::atoi(argv[4]);
  long differing = 0;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      const QPoint at(left + x, top + y);
      if (!shown.rect().contains(at) || shown.pixel(at) != expected.pixel(x, y)) ++differing;
    }
  }
  std::printf("%ld %lld\n", differing,
              static_cast<long long>(expected.width()) * expected.height());
  return 0;
}
