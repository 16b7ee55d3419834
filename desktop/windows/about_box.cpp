/*
 * Builds the about box, a fixed-size dialog of labels on a bevelled panel with one button. The
 * constructor lays everything out with starting texts and keeps pointers to the version and date
 * labels. SetVersionAndDate later overwrites those two, and the button only hides the box, so the
 * same object can be shown again.
 */
#include "desktop/windows/about_box.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "desktop/context/desktop_context.h"
#include "desktop/look/colours.h"
#include "desktop/look/fonts.h"
#include "desktop/look/program_icon.h"
#include "desktop/look/window_look.h"

namespace tavoli {

namespace {

constexpr const char* AuthorMail = "varnoke@example.org";

}  // namespace

AboutBox::AboutBox(DesktopContext& context) : context_(context) {
  setObjectName("TAboutBox");
  setWindowTitle("關於");
  SetWindowLook(*this, 298, 213, colours::Black, TitleButtons::None, true);
  setFont(fonts::System(13));

  // A double bevel: a raised panel inside a sunken edge.
  auto* outer = new QFrame(this);
  // Object names such as this one identify the widgets to findChild and style sheets; they are not
  // shown to the user.
  outer->setObjectName("Panel1");
  outer->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  outer->setLineWidth(1);
  outer->setGeometry(8, 8, 282, 161);
  SetBackgroundColour(*outer, colours::Maroon);
  auto* panel = new QFrame(outer);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  // One pixel in from each side of the 282 by 161 frame, which leaves the outer frame's one-pixel
  // sunken line visible.
  panel->setGeometry(1, 1, 280, 159);

  auto* iconLabel = new QLabel(panel);
  iconLabel->setObjectName("ProgramIcon");
  iconLabel->setPixmap(ProgramIcon(32));
  iconLabel->setGeometry(12, 10, 32, 32);
  AddLabel(panel, "ProductName", "Tavoli", colours::Yellow, fonts::MingLiU(19), QRect(60, 8, 200, 24));
  version_ = AddLabel(panel, "Ver", "視窗 1.0 版", colours::Yellow, fonts::TimesNewRoman(16), QRect(60, 32, 210, 20));
  AddLabel(panel, "Copyright", "作者：Varnoke (香港)", colours::Lime, fonts::TimesNewRoman(16),
           QRect(12, 58, 258, 20));
  QLabel* comments = AddLabel(panel, "Comments", QString("電郵： ") + AuthorMail, colours::Fuchsia,
                              fonts::TimesNewRoman(16), QRect(12, 80, 258, 40), Qt::AlignLeft | Qt::AlignTop);
  comments->setWordWrap(true);
  // Lets the user mark the line with the mouse and copy it; a QLabel does not allow that by
  // default.
  comments->setTextInteractionFlags(Qt::TextSelectableByMouse);
  AddLabel(panel, "Label1", "日期：", colours::Aqua, fonts::TimesNewRoman(16), QRect(12, 126, 50, 20));
  releaseDate_ = AddLabel(panel, "birth", "一九九七年十二月三十一日", colours::Aqua, fonts::TimesNewRoman(16),
                   QRect(62, 126, 208, 20));

  QPushButton* okButton = AddButton(this, "Button1", "確定", QRect(111, 178, 75, 26));
  // As the default button it also answers the Enter key.
  okButton->setDefault(true);
  connect(okButton, &QPushButton::clicked, this, &AboutBox::OnOk);
  CentreOnScreen(*this);
}

void AboutBox::SetVersionAndDate(const QString& version, const QString& date) {
  version_->setText(version);
  releaseDate_->setText(date);
}

void AboutBox::OnOk() { hide(); }

}  // namespace tavoli
