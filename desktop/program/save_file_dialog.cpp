/*
 * Vets the name in a save dialog before Qt accepts it, and installs Qt's Traditional Chinese
 * texts. accept() passes the typed text and the resulting path to SaveNameRefusal; an empty answer
 * lets Qt's own accept() go on, while a refusal is shown and leaves the dialog open.
 */
#include "desktop/program/save_file_dialog.h"

#include <climits>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTranslator>

#include "desktop/look/fitted_text.h"

namespace tavoli {

QString SaveNameRefusal(const QString& typed, const QString& path) {
  if (typed.contains('"')) return QStringLiteral("檔名不可含有雙引號：") + typed;
  const QFileInfo file(path);
  // Both limits count encoded bytes: in UTF-8 a name of 86 Chinese characters takes 258 bytes and
  // exceeds a NAME_MAX of 255. PATH_MAX includes the closing null, hence >=.
  if (QFile::encodeName(file.fileName()).size() > NAME_MAX || QFile::encodeName(file.absoluteFilePath()).size() >= PATH_MAX) {
    return QStringLiteral("檔名太長：") + file.fileName();
  }
  if (!file.isDir() && !file.absoluteDir().exists()) {
    return QStringLiteral("資料夾不存在：") + QDir::toNativeSeparators(file.absolutePath());
  }
  return {};
}

SaveTextFileDialog::SaveTextFileDialog(QWidget* parent, const QString& title, const QString& filter,
                                       const QString& suffix)
    : QFileDialog(parent) {
  setObjectName("SaveDialog");
  setWindowTitle(title);
  setAcceptMode(QFileDialog::AcceptSave);
  setFileMode(QFileDialog::AnyFile);
  setNameFilter(filter);
  setDefaultSuffix(suffix);
  // accept() looks up the child fileNameEdit, which a native dialog would not have.
  setOption(QFileDialog::DontUseNativeDialog);
}

void SaveTextFileDialog::accept() {
  const auto* nameField = findChild<QLineEdit*>("fileNameEdit");
  const QString typed = nameField ? nameField->text() : QString();
  const QStringList files = selectedFiles();
  const QString refusal = SaveNameRefusal(typed, files.isEmpty() ? typed : files.first());
  // A single existing folder passes despite a refusal, since Qt's accept() opens it instead of
  // saving.
  if (!refusal.isEmpty() && !(files.size() == 1 && QFileInfo(files.first()).isDir())) {
    // A name too long for the file system is too long for the screen too.
    QMessageBox::warning(this, windowTitle(), ElideLongRuns(refusal, fontMetrics(), WidestMessageLine(*this)));
    return;
  }
  QFileDialog::accept();
}

bool LoadQtChineseTranslations() {
  // Owned by the application object, which must therefore exist before this call.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QStringLiteral("qt_zh_TW"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace tavoli
