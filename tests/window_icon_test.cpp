// The shown window carries the program's icon at its true size and with the
// picture the build drew.

#include <QFile>

#include "tests/icon_picture.h"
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
void expectProgramsPicture(const QIcon& icon, const QImage& expected, const char* request) {
    expectSamePicture(icon.pixmap(QSize(456, 482)).toImage(), expected, request);
}

TEST_F(WindowIcon, IsTheProgramsPictureAtItsTrueSize) {
    const QImage expected = programPicture();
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
