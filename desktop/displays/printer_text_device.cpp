/*
 * Draws lines of text down the pages of a QPrinter with a QPainter. OpenPrinterTextDevice builds
 * the device and lets Begin start the painter and measure the font; WriteLine then moves y_ down
 * one line at a time, and Close ends the painter and looks at the printer's state. A page that
 * cannot be started is remembered in failed_ and reported by Close.
 */
#include "desktop/displays/printer_text_device.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include "desktop/look/fonts.h"

namespace tavoli {
namespace {

bool PrintsIntoFile(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat || !printer.outputFileName().isEmpty();
}

QString RefusalReason(const QPrinter& printer) {
  return PrintsIntoFile(printer) ? QStringLiteral("無法建立或寫入檔案")
                                 : QStringLiteral("系統拒絕了列印工作");
}

class PagePrinterTextDevice : public PrinterTextDevice {
 public:
  explicit PagePrinterTextDevice(QPrinter& printer) : printer_(printer) {}
  ~PagePrinterTextDevice() override {
    if (painter_.isActive()) painter_.end();
  }

  bool Begin(int points, QString& failure) {
    if (!painter_.begin(&printer_)) {
      failure = PrinterFailureText(PrinterDisplayName(printer_), RefusalReason(printer_));
      return false;
    }
    painter_.setFont(fonts::CourierNewPoints(points));
    painter_.setPen(Qt::black);
    const QFontMetricsF metrics = painter_.fontMetrics();
    lineHeight_ = metrics.lineSpacing();
    ascent_ = metrics.ascent();
    pageHeight_ = printer_.height();
    return true;
  }

  void WriteLine(const QString& line) override {
    if (!painter_.isActive()) return;
    // The y_ > 0 test lets the first line of a page through even when the page is lower than a
    // line. With lines of 20 and a page of 50, two lines go at 0 and 20; the third would reach 60
    // and opens a new page.
    if (y_ > 0 && y_ + lineHeight_ > pageHeight_) {
      if (!printer_.newPage()) {
        failed_ = true;
        // With the painter ended, the remaining WriteLine calls return at once.
        painter_.end();
        return;
      }
      y_ = 0;
    }
    // drawText takes the baseline, hence the ascent; an empty line still uses up its height.
    if (!line.isEmpty()) painter_.drawText(QPointF(0, y_ + ascent_), line);
    y_ += lineHeight_;
  }

  bool Close(QString& failure) override {
    const bool ended = !painter_.isActive() || painter_.end();
    if (failed_ || !ended || printer_.printerState() == QPrinter::Error ||
        printer_.printerState() == QPrinter::Aborted) {
      failure = PrinterFailureText(PrinterDisplayName(printer_), RefusalReason(printer_));
      return false;
    }
    return true;
  }

 private:
  QPrinter& printer_;
  QPainter painter_;
  qreal y_ = 0;
  qreal lineHeight_ = 0;
  qreal ascent_ = 0;
  qreal pageHeight_ = 0;
  bool failed_ = false;
};

}  // namespace

QString PrinterDisplayName(const QPrinter& printer) {
  if (PrintsIntoFile(printer)) return printer.outputFileName();
  return printer.printerName();
}

QString PrinterFailureText(const QString& printerName, const QString& reason) {
  return QStringLiteral("無法列印至印表機 ") + printerName + QStringLiteral("：") + reason;
}

std::unique_ptr<PrinterTextDevice> OpenPrinterTextDevice(QPrinter& printer, int points, QString& failure) {
  auto device = std::make_unique<PagePrinterTextDevice>(printer);
  if (!device->Begin(points, failure)) return nullptr;
  return device;
}

}  // namespace tavoli
