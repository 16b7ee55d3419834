// Pictures of the windows, drawn offscreen into the build folder for people to look at; nothing
// is compared with them.
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "year_fixture.h"

namespace tavoli::testing {
namespace {

using WindowScreenshotsTest = YearFixture;

TEST_F(WindowScreenshotsTest, WritesAPictureOfEveryWindowOfTheStartAndTheMainWindow) {
  const QString folder = QString(TAVOLI_BUILD_DIR) + "/screenshots";
  ASSERT_TRUE(QDir().mkpath(folder));
  WindowSet& w = Context().windows;
  auto save = [&](QWidget* window) {
    window->show();
    const QImage picture = window->grab().toImage();
    EXPECT_FALSE(picture.isNull()) << window->objectName().toStdString();
    EXPECT_TRUE(picture.save(folder + "/" + window->objectName() + ".png"));
  };
  save(w.startWindow);
  StartWithYear(1998);
  save(w.mainWindow);
  w.wait->SetCompileProgress(40);
  w.wait->SetReportProgress(70);
  save(w.wait);
  w.wait->hide();
  Refuse(Context(), "輸入年份必須為公元-103年至4000年.");
  save(w.message);
  w.aboutBox->SetVersionAndDate(VersionText, ReleaseDateText);
  save(w.aboutBox);
  save(w.gregorianRules);
  save(w.lunarRules);
  // The two tables of the lunar calendar text, scrolled to (the view scrolls by lines).
  for (int line : {19, 45}) {
    auto* memo = In<QPlainTextEdit>(w.lunarRules, "Memo");
    memo->verticalScrollBar()->setValue(line);
    EXPECT_TRUE(w.lunarRules->grab().save(folder + QString("/Tlunrule-line%1.png").arg(line)));
  }
  save(w.timeSystems);
}

}  // namespace
}  // namespace tavoli::testing
