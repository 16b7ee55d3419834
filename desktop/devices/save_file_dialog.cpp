#include "desktop/devices/save_file_dialog.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QTranslator>
#include <QTreeView>

#include "desktop/look/fitted_text.h"

namespace tavoli {

Outcome<> CheckSaveName(const QString& typed, const QString& path) {
  if (typed.contains('"')) return Failure{"檔名不可含有雙引號：" + typed.toStdString()};
  const QFileInfo file(path);
  if (QFile::encodeName(file.fileName()).size() > NAME_MAX || QFile::encodeName(file.absoluteFilePath()).size() >= PATH_MAX) {
    return Failure{"檔名太長：" + file.fileName().toStdString()};
  }
  if (!file.isDir() && !file.absoluteDir().exists()) {
    return Failure{"資料夾不存在：" + QDir::toNativeSeparators(file.absolutePath()).toStdString()};
  }
  return Done{};
}

// Qt's file dialogs keep their last folder, history and column widths in the user's settings
// (~/.config/QtProject.conf) when they close. This program keeps nothing between runs: the user
// settings of this process are pointed at a place where no file can be made (a name under
// /dev/null), so that those writes fail quietly. Within a run Qt still remembers the last folder.
void KeepNoQtSettings() {
  static const bool kept = [] {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    return true;
  }();
  (void)kept;
}

SaveTextFileDialog::SaveTextFileDialog(QWidget* parent, const QString& title, const QString& filter,
                                       const QString& suffix)
    : QFileDialog((KeepNoQtSettings(), parent)) {
  setObjectName("SaveDialog");
  setWindowTitle(title);
  setAcceptMode(QFileDialog::AcceptSave);
  setFileMode(QFileDialog::AnyFile);
  setNameFilter(filter);
  setDefaultSuffix(suffix);
  setOption(QFileDialog::DontUseNativeDialog);
  // The dates in Chinese are wider than the column Qt gives them.
  auto* view = findChild<QTreeView*>("treeView");
  auto* model = findChild<QFileSystemModel*>();
  if (view && model) {
    // Wide enough for the four columns side by side; the names take what the others leave.
    resize(std::max(width(), 760), std::max(height(), 460));
    connect(model, &QFileSystemModel::directoryLoaded, view, [view] {
      int others = 0;
      for (int column = 1; column < view->model()->columnCount(); ++column) {
        view->resizeColumnToContents(column);
        others += view->columnWidth(column);
      }
      view->setColumnWidth(0, std::max(160, view->viewport()->width() - others));
    });
  }
}

void SaveTextFileDialog::accept() {
  const auto* nameField = findChild<QLineEdit*>("fileNameEdit");
  const QString typed = nameField ? nameField->text() : QString();
  const QStringList files = selectedFiles();
  const Outcome<> checked = CheckSaveName(typed, files.isEmpty() ? typed : files.first());
  if (!checked && !(files.size() == 1 && QFileInfo(files.first()).isDir())) {
    // A name too long for the file system is too long for the screen too.
    const QString refusal = QString::fromStdString(checked.failure().message);
    QMessageBox::warning(this, windowTitle(), ElideLongRuns(refusal, fontMetrics(), WidestMessageLine(*this)));
    return;
  }
  QFileDialog::accept();
}

namespace {

// The texts of Qt's file dialog that its Traditional Chinese translation lacks: the type column's
// names of folders and other non-files. Asked before Qt's own translation, and silent on the rest.
class MissingQtTexts : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    static const struct {
      const char* context;
      const char* source;
      const char* text;
    } texts[] = {
        {"QAbstractFileIconProvider", "Folder", "資料夾"},
        {"QAbstractFileIconProvider", "Drive", "磁碟機"},
        {"QAbstractFileIconProvider", "Shortcut", "捷徑"},
        {"QAbstractFileIconProvider", "Unknown", "不明"},
        {"QAbstractFileIconProvider", "File", "檔案"},
        {"QAbstractFileIconProvider", "%1 File", "%1 檔案"},
    };
    if (!context || !source) return {};
    for (const auto& t : texts) {
      if (std::strcmp(context, t.context) == 0 && std::strcmp(source, t.source) == 0) return QString::fromUtf8(t.text);
    }
    return {};
  }
};

}  // namespace

bool LoadQtChineseTranslations() {
  static bool loaded = false;
  if (loaded) return true;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QStringLiteral("qt_zh_TW"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  if (!QCoreApplication::installTranslator(translator)) return false;
  // Qt's dialogs give dates, sizes and file types in the default locale's language.
  QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan));
  loaded = QCoreApplication::installTranslator(new MissingQtTexts(QCoreApplication::instance()));
  return loaded;
}

}  // namespace tavoli
