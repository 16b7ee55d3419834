#pragma once
// The save dialogs of the whole-year export and the calendar file: Qt's own dialog (in Traditional Chinese once the
// translations are loaded), which asks before overwriting, and which here stays open, with a
// message, for a name it would misread or that cannot be a file: a double quote (the dialog reads
// quoted names as a list of files), a name or path too long for the file system, a folder that
// does not exist.
#include <QFileDialog>

#include "system/outcome.h"

namespace tavoli {

// Done when the typed name can be taken, else why not. typed: the dialog's name field as the user
// left it; path: the file it names.
Outcome<> CheckSaveName(const QString& typed, const QString& path);

class SaveTextFileDialog : public QFileDialog {
  Q_OBJECT

 public:
  // filter as "文字檔 (*.txt)", suffix the default extension. The dialog keeps no settings file
  // (Qt's dialogs would write ~/.config/QtProject.conf when they close).
  SaveTextFileDialog(QWidget* parent, const QString& title, const QString& filter, const QString& suffix);
  void accept() override;
};

// No settings file for Qt's dialogs (the file dialog's ~/.config/QtProject.conf), from now on in
// this process: the program keeps nothing between runs.
void KeepNoQtSettings();

// Qt's own texts (its dialogs' buttons, labels and questions) in Traditional Chinese, whatever the
// locale; false when the translations are not installed.
bool LoadQtChineseTranslations();

}  // namespace tavoli
