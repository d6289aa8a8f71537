// The shown window carries the program's icon at its true size and with the
// picture the build drew.

#include "resources/app_icon.h"
#include "resources/icon_file.h"
#include "tests/window_fixture.h"

namespace testing_ui {
namespace {

using WindowIcon = WindowTest;

TEST_F(WindowIcon, IsTheProgramsPictureAtItsTrueSize) {
    const resources::IconImage expected = resources::readIconFile(resources::appIconFile());
    const QIcon icon = widget.windowIcon();
    ASSERT_FALSE(icon.isNull());
    ASSERT_EQ(icon.availableSizes(), QList<QSize>{QSize(456, 482)});
    EXPECT_EQ(window()->icon().availableSizes(), icon.availableSizes()) << "the platform window carries it too";

    const QImage image = icon.pixmap(QSize(456, 482)).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(expected.width, expected.height));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_EQ(image.pixel(x, y), expected.pixel(x, y)) << "pixel " << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace testing_ui
