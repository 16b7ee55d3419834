/*
 * Builds a complete program for each test inside a scratch directory and takes it down again,
 * while a recording printer replaces the real one. Lines written to that printer stay in it until
 * Close, which hands them to the shared RecordingDevices as one job, so output that is never
 * closed leaves no trace.
 */
#include "desktop_fixture.h"

#include <QApplication>

namespace tavoli::testing {

namespace {

class RecordingPrinter : public PrinterTextDevice {
 public:
  explicit RecordingPrinter(RecordingDevices& devices) : devices_(devices) {}
  void WriteLine(const QString& line) override { lines_ << line; }
  Outcome<> Close() override {
    devices_.printedJobs.push_back(lines_);
    return Done{};
  }

 private:
  RecordingDevices& devices_;
  QStringList lines_;
};

}  // namespace

Outcome<std::unique_ptr<PrinterTextDevice>> RecordingDevices::OpenPrinter(int fontPoints) {
  if (!printerFailure.isEmpty()) return Failure{printerFailure.toStdString()};
  printedFontPoints.push_back(fontPoints);
  return std::unique_ptr<PrinterTextDevice>(std::make_unique<RecordingPrinter>(*this));
}

void DesktopFixture::SetUp() {
  ASSERT_TRUE(scratch_.isValid());
  startDirectory_ = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(scratch_.path()));
  reportDirectory_ = std::make_unique<PrivateReportDirectory>(scratch_.path().toStdString());
  ASSERT_TRUE(reportDirectory_->ok()) << reportDirectory_->Failure();
  program_ = std::make_unique<DesktopProgram>(devices_, *reportDirectory_);
}

void DesktopFixture::TearDown() {
  // The program was built on the report directory, so it goes first.
  program_.reset();
  reportDirectory_.reset();
  QDir::setCurrent(startDirectory_);
}

}  // namespace tavoli::testing
