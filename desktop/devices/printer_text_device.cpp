/*
 * Prints lines of text by drawing them into a PDF held in memory and delivering it only once it is
 * whole. OpenPrinterTextDevice creates the device and runs Begin, so a caller gets one ready for
 * WriteLine and KeepTogether; Close then finishes the PDF, checks it and sends it to a file or the
 * print queue. A page that cannot be started sets failed_ and ends the painter, which silences
 * later lines and makes Close report the failure.
 */
#include "desktop/devices/printer_text_device.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "almanac/text_file.h"
#include "desktop/devices/output_file.h"
#include "desktop/devices/print_queue.h"
#include "desktop/look/fonts.h"

namespace tavoli {
namespace {

// QPrinter::HighResolution's dots per inch.
constexpr int PrintResolution = 1200;

// DuplexAuto falls to the default and gives an empty string, which SubmitToPrintQueue leaves out
// of the lp arguments.
QString SidesOf(QPrinter::DuplexMode duplex) {
  switch (duplex) {
    case QPrinter::DuplexNone: return QStringLiteral("one-sided");
    case QPrinter::DuplexLongSide: return QStringLiteral("two-sided-long-edge");
    case QPrinter::DuplexShortSide: return QStringLiteral("two-sided-short-edge");
    default: return {};
  }
}

// A PDF that Qt stopped writing half-way lacks its closing "%%EOF".
bool IsCompletePdf(const QByteArray& pdf) {
  return pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF");
}

class PagePrinterTextDevice : public PrinterTextDevice {
 public:
  explicit PagePrinterTextDevice(PrintTarget target) : target_(std::move(target)), writer_(&buffer_) {}
  ~PagePrinterTextDevice() override {
    if (painter_.isActive()) painter_.end();
  }

  Outcome<> Begin(int points) {
    if (!target_.file.isEmpty()) {
      if (const FileOutcome<> checked = CheckOutputFile(target_.file); !checked) {
        return PrinterFailure(PrinterDisplayName(target_), checked.failure().reason);
      }
    }
    writer_.setResolution(PrintResolution);
    writer_.setPageLayout(target_.pageLayout);
    writer_.setCreator(QStringLiteral("Tavoli"));
    // The buffer has to be open before the painter starts, since the PDF is written into it from
    // then on.
    if (!buffer_.open(QIODevice::WriteOnly) || !painter_.begin(&writer_)) {
      return PrinterFailure(PrinterDisplayName(target_), "無法開始列印工作");
    }
    painter_.setFont(fonts::CourierNewPoints(points));
    painter_.setPen(Qt::black);
    const QFontMetricsF metrics = painter_.fontMetrics();
    lineHeight_ = metrics.lineSpacing();
    ascent_ = metrics.ascent();
    pageHeight_ = writer_.height();
    return Done{};
  }

  void WriteLine(const QString& line) override {
    if (!painter_.isActive()) return;
    // A line that would cross the bottom goes to a new page. With a height of 1000 and lines of
    // 300, the fourth line at 900 would reach 1200 and moves. The y_ > 0 test lets a line taller
    // than the page be drawn on an empty one instead of adding a blank page first.
    if (y_ > 0 && y_ + lineHeight_ > pageHeight_ && !NewPage()) return;
    // drawText places the baseline, so the ascent is added to the line's top.
    if (!line.isEmpty()) painter_.drawText(QPointF(0, y_ + ascent_), line);
    y_ += lineHeight_;
  }

  void KeepTogether(int lineCount) override {
    // NewPage's result can be ignored: on failure the painter is inactive and WriteLine does
    // nothing.
    if (painter_.isActive() && y_ > 0 && y_ + lineCount * lineHeight_ > pageHeight_) NewPage();
  }

  Outcome<> Close() override {
    // Ending the painter writes the end of the PDF, so it comes before the completeness check.
    const bool ended = !painter_.isActive() || painter_.end();
    buffer_.close();
    if (!ended || failed_ || !IsCompletePdf(buffer_.data())) {
      return PrinterFailure(PrinterDisplayName(target_), "列印的內容不完整");
    }
    if (Outcome<> delivered = Deliver(); !delivered) {
      return PrinterFailure(PrinterDisplayName(target_), delivered.failure().message);
    }
    return Done{};
  }

 private:
  bool NewPage() {
    if (!writer_.newPage()) {
      failed_ = true;
      painter_.end();
      return false;
    }
    y_ = 0;
    return true;
  }

  // The finished PDF to its file or queue; done when it got there, else why not.
  Outcome<> Deliver() {
    const QByteArray& pdf = buffer_.data();
    const std::string_view bytes(pdf.constData(), static_cast<size_t>(pdf.size()));
    if (target_.file.isEmpty()) {
      return SubmitToPrintQueue({target_.queue, target_.copies, target_.collate, target_.sides, QStringLiteral("Tavoli")},
                                bytes);
    }
    const FileOutcome<> written = WriteFileBytes(QFile::encodeName(target_.file).toStdString(), bytes);
    if (!written) return Failure{written.failure().reason};
    return Done{};
  }

  PrintTarget target_;
  // The writer uses the buffer and the painter uses the writer, so this order of members builds
  // each after what it needs and destroys it before.
  QBuffer buffer_;
  QPdfWriter writer_;
  QPainter painter_;
  qreal y_ = 0;
  qreal lineHeight_ = 0;
  qreal ascent_ = 0;
  qreal pageHeight_ = 0;
  bool failed_ = false;
};

}  // namespace

PrintTarget PrintTargetOf(const QPrinter& printer) {
  PrintTarget target;
  if (printer.outputFormat() == QPrinter::PdfFormat || !printer.outputFileName().isEmpty()) {
    target.file = printer.outputFileName();
  } else {
    target.queue = printer.printerName();
  }
  target.pageLayout = printer.pageLayout();
  target.copies = printer.copyCount();
  target.collate = printer.collateCopies();
  target.sides = SidesOf(printer.duplex());
  return target;
}

QString PrinterDisplayName(const PrintTarget& target) { return target.file.isEmpty() ? target.queue : target.file; }

Failure PrinterFailure(const QString& printerName, const std::string& reason) {
  return {"無法列印至印表機 " + printerName.toStdString() + "：" + reason};
}

Outcome<std::unique_ptr<PrinterTextDevice>> OpenPrinterTextDevice(const PrintTarget& target, int points) {
  auto device = std::make_unique<PagePrinterTextDevice>(target);
  if (Outcome<> begun = device->Begin(points); !begun) return begun.failure();
  return std::unique_ptr<PrinterTextDevice>(std::move(device));
}

}  // namespace tavoli
