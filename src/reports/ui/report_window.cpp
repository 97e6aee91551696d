#include "reports/ui/report_window.h"

#include "common/dialog_service.h"
#include "common/navigator.h"
#include "common/program_folder.h"
#include "common/report_not_saved.h"
#include "reports/report_printing.h"
#include "reports/ui/report_page_view.h"
#include "store/database_guard.h"
#include "store/project_database.h"
#include "texts/interface_texts.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quendel {
namespace {

// The question asked when the tenth page is about to be printed.
constexpr int testoDieciPagine = 343;
constexpr int testoVuoiContinuare = 344;

QPushButton* button(const char* name, const QString& caption, QWidget* parent) {
    auto* result = new QPushButton(caption, parent);
    result->setObjectName(QLatin1String(name));
    result->setAutoDefault(false);
    return result;
}

QLabel* rowLabel(const char* name, const QString& toolTip, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setToolTip(toolTip);
    label->setMinimumWidth(48);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::StyledPanel);
    return label;
}

} // namespace

Form18::Form18(ReportWindowServices services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)), command1_(button("Command1", QStringLiteral("<< "), this)),
      command2_(button("Command2", QStringLiteral("  >>"), this)),
      command3_(button("Command3", QStringLiteral("STAMPA"), this)),
      command4_(button("Command4", QStringLiteral("EXIT"), this)),
      label2_(rowLabel("Label2", QStringLiteral("Prima riga della pagina"), this)),
      label3_(rowLabel("Label3", QStringLiteral("Ultima riga della pagina"), this)), label4_(new QLabel(this)),
      page_(new ReportPageView(paging_, this)), pageArea_(new QScrollArea(this)) {
    setObjectName(QStringLiteral("Form18"));
    setWindowTitle(QStringLiteral("REPORT"));
    // The page number stands in the bar as well as at the foot of the page, which may be out of view.
    label4_->setObjectName(QStringLiteral("Label4"));
    label4_->setMinimumWidth(96);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(command1_);
    buttons->addWidget(command2_);
    buttons->addSpacing(12);
    buttons->addWidget(label2_);
    buttons->addWidget(label3_);
    buttons->addSpacing(12);
    buttons->addWidget(label4_);
    buttons->addStretch();
    buttons->addWidget(command3_);
    buttons->addWidget(command4_);

    pageArea_->setObjectName(QStringLiteral("pageArea"));
    pageArea_->setWidget(page_);
    pageArea_->setAlignment(Qt::AlignHCenter);
    pageArea_->setBackgroundRole(QPalette::Dark);
    // The page is given the keyboard as a report starts (below), not as the window's focus proxy: in
    // the main frame, Tab from the page reaches the frame of the child window, which hands the focus
    // on to this window, and a proxy would hand it straight back to the page.

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(buttons);
    layout->addWidget(pageArea_, 1);

    connect(command1_, &QPushButton::clicked, this, &Form18::previousPage);
    connect(command2_, &QPushButton::clicked, this, &Form18::nextPage);
    connect(command3_, &QPushButton::clicked, this, &Form18::printAllPages);
    connect(command4_, &QPushButton::clicked, this, [this] { services_.navigator.closeReportWindow(); });
    showPage();
}

void Form18::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit closed();
}

void Form18::keyPressEvent(QKeyEvent* event) {
    // Escape leaves the report as EXIT does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        services_.navigator.closeReportWindow();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form18::STAMPA_1() {
    startReport(Report::ComandiCompatto);
}

void Form18::STAMPA_2() {
    startReport(Report::ComandiEsteso);
}

void Form18::STAMPA_3() {
    startReport(Report::UtilizzatoriCompatto);
}

void Form18::STAMPA_4() {
    startReport(Report::UtilizzatoriEsteso);
}

void Form18::STAMPA_5() {
    startReport(Report::Moduli);
}

void Form18::startReport(Report report) {
    // A project that cannot be read shows an empty report, and the user learns why.
    RigheStampa rows;
    showingDatabaseErrors(services_.dialogs, services_.texts, [&] { rows = reportRows(services_.database, report); }, QStringLiteral("ATTENZIONE"));
    paging_.start(report, std::move(rows));
    setWindowTitle(reportName(report));
    showPage();
    // The report takes the keyboard on its page, whatever had it when the window was last left: the
    // arrow keys scroll the page, Tab reaches the buttons and Escape leaves.
    pageArea_->setFocus(Qt::OtherFocusReason);
}

void Form18::previousPage() {
    paging_.previous();
    showPage();
}

void Form18::nextPage() {
    paging_.next();
    showPage();
}

void Form18::printAllPages() {
    if (!paging_.hasReport()) {
        return;
    }
    const QString proposedPdf =
        services_.folder.filePath(proposedPdfName(services_.database.path(), paging_.report()));
    const PrintDestination destination = services_.choosePrinter(
        this, PrintFileChoice{proposedPdf, services_.database.path(), services_.texts.language()}, services_.dialogs);
    if (!destination.chosen()) {
        return; // the user closed the print dialog
    }
    const auto continueAtTenthPage = [this] {
        return services_.dialogs.message(services_.texts.text(testoDieciPagine), services_.texts.text(testoVuoiContinuare),
                                         DialogService::Buttons::YesNo,
                                         DialogService::Icon::Question) == DialogService::Answer::Yes;
    };
    const ReportPrintRun run = destination.pdfFile
                                   ? printReportToPdf(paging_, *destination.pdfFile, continueAtTenthPage)
                                   : printReport(paging_, *destination.printer, continueAtTenthPage);
    switch (run.outcome) {
    case ReportPrintRun::Outcome::NotStarted:
        services_.dialogs.message(QStringLiteral("LA STAMPA NON PUO' INIZIARE: STAMPANTE O FILE NON DISPONIBILE"),
                                  QStringLiteral("ATTENZIONE"), DialogService::Buttons::Ok, DialogService::Icon::Warning);
        break;
    case ReportPrintRun::Outcome::PageFailed:
        services_.dialogs.message(QStringLiteral("STAMPA INTERROTTA: PAGINE STAMPATE %1").arg(run.pagesPrinted),
                                  QStringLiteral("ATTENZIONE"), DialogService::Buttons::Ok, DialogService::Icon::Warning);
        break;
    case ReportPrintRun::Outcome::NotSaved:
        tellReportNotSaved(services_.dialogs, destination.pdfFile->path, run.error, services_.texts.language());
        break;
    case ReportPrintRun::Outcome::Finished:
    case ReportPrintRun::Outcome::Declined:
        break;
    }
}

void Form18::showPage() {
    const bool shown = paging_.hasReport();
    const bool previous = shown && paging_.previousEnabled();
    const bool next = shown && paging_.nextEnabled();
    // A page button greyed with the keyboard on it (">>" at the last page, "<<" at the first) hands
    // it to the page: the toolkit would pass it on to the next button, where the Space or Enter
    // typed next would print, or turn back the page just reached.
    if ((command1_->hasFocus() && !previous) || (command2_->hasFocus() && !next)) {
        pageArea_->setFocus(Qt::OtherFocusReason);
    }
    command1_->setEnabled(previous);
    command2_->setEnabled(next);
    command3_->setEnabled(shown);
    label2_->setText(shown ? QString::number(paging_.page().PRIMA_RIGA_PAGINA) : QString());
    label3_->setText(shown ? QString::number(paging_.page().lastRow) : QString());
    label4_->setText(shown ? paging_.pageLabel() : QString());
    page_->update();
}

} // namespace quendel
