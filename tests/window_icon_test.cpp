// The shown window carries the program's icon at its true size and with the
// picture the build drew.

#include <QFile>

#include "resources/icon_file.h"
#include "tests/window_fixture.h"
#include "ui/window_icon.h"

namespace testing_ui {
namespace {

using WindowIcon = WindowTest;

TEST(ProgramIconFile, IsTheFileThatTheBuildDrew) {
    QFile built(QStringLiteral(APP_ICON_FILE));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    EXPECT_EQ(ui::programIconFile(), built.readAll());
}

// The icon's picture as the windowing system gets it, against the file's.
void expectProgramsPicture(const QIcon& icon, const resources::IconImage& expected, const char* request) {
    const QImage image = icon.pixmap(QSize(456, 482)).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(expected.width, expected.height)) << request;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_EQ(image.pixel(x, y), expected.pixel(x, y)) << request << ": pixel " << x << "," << y;
        }
    }
}

TEST_F(WindowIcon, IsTheProgramsPictureAtItsTrueSize) {
    const QByteArray file = ui::programIconFile();
    const resources::IconImage expected = resources::readIconFile(
        {reinterpret_cast<const unsigned char*>(file.constData()), static_cast<std::size_t>(file.size())});
    const QIcon icon = widget.windowIcon();
    ASSERT_FALSE(icon.isNull());
    ASSERT_EQ(icon.availableSizes(), QList<QSize>{QSize(456, 482)});
    EXPECT_EQ(window()->icon().availableSizes(), icon.availableSizes()) << "the platform window carries it too";

    // The request that follows the size question and any later one both
    // get the whole picture.
    expectProgramsPicture(icon, expected, "first request");
    expectProgramsPicture(icon, expected, "second request");
}

}  // namespace
}  // namespace testing_ui
