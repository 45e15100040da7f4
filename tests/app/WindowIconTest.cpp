// SPDX-License-Identifier: Apache-2.0
// The window's icon is the XPM in app/, built into the program.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>

#include "QtApp.h"
#include "app/shell/Window.h"

namespace velmora {
namespace {

#include "app/velmora.xpm"

TEST(WindowIconTest, IsTheXpmPixelForPixel) {
  testing::EnsureApp();
  Window form;
  const QImage xpm(velmora_xpm);
  ASSERT_EQ(xpm.size(), QSize(32, 32));
  const QImage shown = form.windowIcon().pixmap(QSize(32, 32)).toImage();
  EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
            xpm.convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
}  // namespace velmora
