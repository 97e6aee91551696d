#pragma once

#include <QPagedPaintDevice>

#include <functional>
#include <memory>

class QWidget;

namespace quendel {

// Where a report is printed: the device chosen by the user, or nothing when the user cancels.
using PrinterChoice = std::function<std::unique_ptr<QPagedPaintDevice>(QWidget* parent)>;

// The system's print dialog, which offers the printers and printing to a PDF file.
std::unique_ptr<QPagedPaintDevice> choosePrinterInDialog(QWidget* parent);

} // namespace quendel
