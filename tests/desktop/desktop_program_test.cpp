/*
 * Checks that building the program creates nineteen separate windows under their expected object
 * names; isWindow() is needed because Find would also return a child control of that name.
 */
#include <QWidget>

#include "desktop_fixture.h"

namespace tavoli::testing {
namespace {

using DesktopProgramTest = DesktopFixture;

TEST_F(DesktopProgramTest, CreatesTheNineteenWindowsByTheirNames) {
  for (const char* name : {"TStartMenu", "TFirstMenu", "Tltos", "Tstol", "Tkcdto", "Tytokcy", "Tkcyto",
                           "Toutmonth", "Toutlunmonth", "Toutweather", "Toutphase", "TAboutBox", "Toutholiday",
                           "Twrong", "TConfirmPrint", "Tnewrule", "Tlunrule", "Ttimerule", "Twait"}) {
    QWidget* window = Find(name);
    ASSERT_NE(window, nullptr) << name;
    EXPECT_TRUE(window->isWindow()) << name;
  }
}

}  // namespace
}  // namespace tavoli::testing
