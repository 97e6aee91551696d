#pragma once

#include "reports/report_paging.h"
#include "reports/ui/printer_choice.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;

namespace quendel {

class DialogService;
class InterfaceTexts;
class Navigator;
class ProgramFolder;
class ProjectDatabase;
class ReportPageView;

// What the report window uses: the open project, the message boxes, the interface texts, the
// navigator that closes it, the program folder (where a print to PDF is proposed), and where a print
// run goes (the print dialog; tests print to a file).
struct ReportWindowServices {
    const ProjectDatabase& database;
    DialogService& dialogs;
    const InterfaceTexts& texts;
    Navigator& navigator;
    const ProgramFolder& folder;
    PrinterChoice choosePrinter = choosePrinterInDialog;
};

// The report window Form18: one of the five reports of the project as pages, the buttons that turn
// them, and printing of every page. It lives in the main frame, which the navigator shows with it.
class Form18 final : public QWidget {
    Q_OBJECT
public:
    explicit Form18(ReportWindowServices services, QWidget* parent = nullptr);

    // The five reports, each from page 1: links by command point compact and extended, links by
    // user point compact and extended, modules with the names of their points.
    void STAMPA_1();
    void STAMPA_2();
    void STAMPA_3();
    void STAMPA_4();
    void STAMPA_5();

    const ReportPaging& paging() const { return paging_; }

signals:
    // The window has closed, by its EXIT button or by its frame's close button.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void startReport(Report report);
    void previousPage();
    void nextPage();
    void printAllPages();
    void showPage();

    ReportWindowServices services_;
    ReportPaging paging_;

    QPushButton* command1_; // previous page
    QPushButton* command2_; // next page
    QPushButton* command3_; // print every page
    QPushButton* command4_; // close
    QLabel* label2_;        // first row of the page
    QLabel* label3_;        // last row of the page
    QLabel* label4_;        // the page number
    ReportPageView* page_;
    QScrollArea* pageArea_;
};

} // namespace quendel
