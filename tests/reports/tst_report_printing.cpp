#include "pdf_text.h"
#include "report_row_samples.h"
#include "reports/report_painter.h"
#include "reports/report_paging.h"
#include "reports/report_printing.h"
#include "store/project_database.h"
#include "store/record_associazione.h"
#include "support/file_size_limit.h"
#include "support/fixtures.h"
#include "support/test_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTest>

using namespace quendel;
using Outcome = ReportPrintRun::Outcome;

// The dimmer links among the links of the projects that count pages.
constexpr int dimmersOf = 10;

namespace {

// A paint device that keeps every text drawn on it: where it begins on the device and how wide it
// is there.
class TextRecorder final : public QPaintDevice {
public:
    struct Text {
        QString text;
        qreal left;
        qreal width;
    };

    QPaintEngine* paintEngine() const override { return &engine_; }
    const QList<Text>& texts() const { return engine_.texts; }
    // The first text that begins with `start`, from the `from`-th text drawn on.
    Text find(const QString& start, qsizetype* from = nullptr) const {
        for (qsizetype i = from ? *from : 0; i < engine_.texts.size(); ++i) {
            if (engine_.texts.at(i).text.startsWith(start)) {
                if (from) {
                    *from = i + 1;
                }
                return engine_.texts.at(i);
            }
        }
        return {};
    }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return 2400;
        case PdmHeight:
            return 3400;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 1;
        }
    }

private:
    class Engine final : public QPaintEngine {
    public:
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & DirtyTransform) {
                transform_ = state.transform();
            }
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            const QPointF start = transform_.map(p);
            texts.append({item.text(), start.x(), transform_.map(p + QPointF(item.width(), 0)).x() - start.x()});
        }
        Type type() const override { return User; }

        QList<Text> texts;

    private:
        QTransform transform_;
    };
    mutable Engine engine_;
};


// A project whose reports show `shown` rows, each a group of its own. The link reports show links,
// `dimmers` of them dimmer links, whose parameter rows are listed but show nothing: by command point
// they come last, by user point each right after its link. The modules report shows modules of one
// named point each.
void buildProject(ProjectDatabase& db, int shown, int dimmers) {
    db.transaction([&] {
        qint64 id = 0;
        const auto add = [&](const QString& user, const QString& command, const QString& commandName) {
            RecordAssociazione link;
            link.ID = ++id;
            link.identificativoRX = user;
            link.nick_ricevente = user.startsWith(u"0D") ? QStringLiteral("DIMMER %1").arg(id, 3, 10, QChar(u'0'))
                                                         : QStringLiteral("LUCE %1").arg(id, 3, 10, QChar(u'0'));
            link.identificativoTX = command;
            link.nick_trasmittente = commandName;
            db.execute(RecordAssociazione::insertStatement(), link.values());
        };
        for (int n = 1; n <= shown; ++n) {
            const QString command = QStringLiteral("0102%1/1").arg(n, 2, 16, QChar(u'0')).toUpper();
            const QString commandName = QStringLiteral("PULSANTE %1").arg(n, 3, 10, QChar(u'0'));
            if (n > shown - dimmers) {
                const QString user = QStringLiteral("0D%1/9").arg(n, 4, 16, QChar(u'0')).toUpper();
                add(user, command, commandName);
                // The dimmer's parameter row: its user point, no name of a command point.
                RecordAssociazione parameters;
                parameters.ID = ++id;
                parameters.identificativoRX = user;
                parameters.nick_ricevente = QStringLiteral("DIMMER %1").arg(id - 1, 3, 10, QChar(u'0'));
                parameters.identificativoTX = command.left(6) + QStringLiteral("/129");
                parameters.nick_trasmittente = QStringLiteral("SECONDA RIGA");
                db.execute(RecordAssociazione::insertStatement(), parameters.values());
            } else {
                add(QStringLiteral("0A%1/9").arg(n, 4, 16, QChar(u'0')).toUpper(), command, commandName);
            }
            db.execute(QStringLiteral("INSERT INTO nick (ID, codice, campo, numero_filo, nick, note, nick_numerico, "
                                      "modo, tipologia, riserva) VALUES (?, ?, '9', '1', ?, ?, ?, 'I0', 'RELE', '')"),
                       {n, QStringLiteral("0B%1").arg(n, 4, 16, QChar(u'0')).toUpper(),
                        QStringLiteral("LAMPADA %1").arg(n, 3, 10, QChar(u'0')), QStringLiteral("MODULO %1").arg(n), n});
        }
    });
}

PdfReportFile pdfAt(const QString& path) {
    PdfReportFile file;
    file.path = path;
    return file;
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestReportPrinting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void onePdfPagePerReportPage();
    void declinedAtTheTenthPage();
    void shortReportAsksNothing();
    void emptyReportPrintsOnePage();
    void deviceThatCannotStart();
    void everyPageShowsSomething_data();
    void everyPageShowsSomething();
    void pdfFileIsWrittenWholeOrNotAtAll();
    void headingsStandOverTheirColumnsOnThePage();

private:
    QString pdfPath(const QString& name) const { return folder_.filePath(name + QStringLiteral(".pdf")); }

    test::TestFolder folder_;
};

void TestReportPrinting::initTestCase() {
    QVERIFY2(test::havePdfTools(), "pdfinfo and pdftotext (poppler-utils) are needed");
}

void TestReportPrinting::onePdfPagePerReportPage() {
    ReportPaging paging;
    paging.start(Report::ComandiCompatto, test::separateLinks(250)); // 22 links a page: 12 pages
    paging.next();
    int asked = 0;
    {
        QPdfWriter pdf(pdfPath(QStringLiteral("all")));
        const ReportPrintRun run = printReport(paging, pdf, [&] {
            ++asked;
            return true;
        });
        QCOMPARE(run.outcome, Outcome::Finished);
        QCOMPARE(run.pagesPrinted, 12);
    }
    QCOMPARE(asked, 1);
    // Printed from page 1 whatever page was shown, which stays shown.
    QCOMPARE(paging.NUMERO_PAGINA, 2);
    QCOMPARE(paging.page().PRIMA_RIGA_PAGINA, 23);
    QVERIFY(paging.previousEnabled());
    QVERIFY(paging.nextEnabled());

    QCOMPARE(test::pdfPageCount(pdfPath(QStringLiteral("all"))), 12);
    const QString second = test::pdfPageText(pdfPath(QStringLiteral("all")), 2);
    QVERIFY2(second.contains(QStringLiteral("Pagina 2")), qPrintable(second));
    QVERIFY(second.contains(QStringLiteral("ORDINATI PER COMANDO")));
    QVERIFY(second.contains(QStringLiteral("C0023 ID_C0023")));
    QVERIFY(second.contains(QStringLiteral("ID_U0044 U0044")));
    QVERIFY(!second.contains(QStringLiteral("C0045")));
}

void TestReportPrinting::declinedAtTheTenthPage() {
    ReportPaging paging;
    paging.start(Report::ComandiCompatto, test::separateLinks(250));
    {
        QPdfWriter pdf(pdfPath(QStringLiteral("nine")));
        const ReportPrintRun run = printReport(paging, pdf, [] { return false; });
        QCOMPARE(run.outcome, Outcome::Declined);
        QCOMPARE(run.pagesPrinted, 9);
    }
    QCOMPARE(test::pdfPageCount(pdfPath(QStringLiteral("nine"))), 9);
    // The run turned pages of its own: the page shown stays page 1.
    QCOMPARE(paging.NUMERO_PAGINA, 1);
    QVERIFY(!paging.previousEnabled());
    QVERIFY(paging.nextEnabled());
}

void TestReportPrinting::shortReportAsksNothing() {
    const QString project = folder_.filePath(QStringLiteral("Rapporti.MRB"));
    test::buildProjectFromFixture(project, QStringLiteral("reports.sql"));
    ProjectDatabase db;
    db.open(project);
    ReportPaging paging;
    paging.start(Report::ComandiEsteso, reportRows(db, Report::ComandiEsteso));
    {
        QPdfWriter pdf(pdfPath(QStringLiteral("links")));
        const ReportPrintRun run = printReport(paging, pdf, [] {
            qFatal("no question below ten pages");
            return false;
        });
        QCOMPARE(run.pagesPrinted, 1);
    }
    const QString text = test::pdfPageText(pdfPath(QStringLiteral("links")), 1);
    QVERIFY2(text.contains(QStringLiteral("EVENTO ORARIO 0102A1/3 LUCE SALA ORARIO 0102A1/3 -> 0A0B12/10")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral(":P: 00011001 :251/9 : 00h00'45\" 01h02'04\" 01h02'05\" ---------")));
    QVERIFY(text.contains(QStringLiteral("Pagina 1")));
}

void TestReportPrinting::emptyReportPrintsOnePage() {
    ReportPaging paging;
    paging.start(Report::Moduli, {});
    {
        QPdfWriter pdf(pdfPath(QStringLiteral("empty")));
        QCOMPARE(printReport(paging, pdf, [] { return true; }).pagesPrinted, 1);
    }
    QCOMPARE(test::pdfPageCount(pdfPath(QStringLiteral("empty"))), 1);
    QVERIFY(test::pdfPageText(pdfPath(QStringLiteral("empty")), 1).contains(QStringLiteral("NOMI ASSEGNATI")));
}

void TestReportPrinting::deviceThatCannotStart() {
    ReportPaging paging;
    paging.start(Report::ComandiCompatto, test::separateLinks(50));
    paging.next();
    QPdfWriter pdf(folder_.filePath(QStringLiteral("missing/folder/report.pdf")));
    const ReportPrintRun run = printReport(paging, pdf, [] { return true; });
    QCOMPARE(run.outcome, Outcome::NotStarted);
    QCOMPARE(run.pagesPrinted, 0);
    QCOMPARE(paging.NUMERO_PAGINA, 2); // nothing was turned
    QCOMPARE(paging.page().PRIMA_RIGA_PAGINA, 23);
}

void TestReportPrinting::everyPageShowsSomething_data() {
    QTest::addColumn<int>("report");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("lastShown");
    // Two pages of single-row groups exactly full, then one row over.
    const struct {
        Report report;
        const char* name;
        int perPage;
        const char* lastShown; // the name the last row shown carries, %1 its number
    } reports[] = {{Report::ComandiCompatto, "by command, compact", 22, "PULSANTE %1"},
                   {Report::ComandiEsteso, "by command, extended", 17, "PULSANTE %1"},
                   {Report::UtilizzatoriCompatto, "by user, compact", 19, "LUCE %1"},
                   {Report::UtilizzatoriEsteso, "by user, extended", 14, "LUCE %1"},
                   {Report::Moduli, "modules", 19, "LAMPADA %1"}};
    for (const auto& r : reports) {
        const int full = 2 * r.perPage;
        // The last by command is the last dimmer link; by user the last link to a light, which the
        // dimmers' parameter rows come before.
        const int fullLast = r.report == Report::UtilizzatoriCompatto || r.report == Report::UtilizzatoriEsteso
                                 ? full - dimmersOf
                                 : full;
        QTest::addRow("%s, last page exactly full", r.name)
            << int(r.report) << full << 2 << QString::fromLatin1(r.lastShown).arg(fullLast, 3, 10, QChar(u'0'));
        QTest::addRow("%s, one row over", r.name)
            << int(r.report) << full + 1 << 3 << QString::fromLatin1(r.lastShown).arg(fullLast + 1, 3, 10, QChar(u'0'));
    }
}

// The pages printed are the pages that show rows: the rows that show nothing (parameter rows) add no
// page, at the end of the report or anywhere in it, and the last page shows the last row shown.
void TestReportPrinting::everyPageShowsSomething() {
    QFETCH(int, report);
    QFETCH(int, shown);
    QFETCH(int, pages);
    QFETCH(QString, lastShown);
    const test::TestFolder folder;
    const QString project = folder.filePath(QStringLiteral("Pagine.MRB"));
    test::buildProjectFromFixture(project, QStringLiteral("empty.sql"));
    ProjectDatabase db;
    db.open(project);
    buildProject(db, shown, dimmersOf);

    ReportPaging paging;
    paging.start(Report(report), reportRows(db, Report(report)));
    const QString pdf = folder.filePath(QStringLiteral("Pagine.pdf"));
    const ReportPrintRun run = printReportToPdf(paging, pdfAt(pdf), [] { return true; });
    QCOMPARE(run.outcome, Outcome::Finished);
    QCOMPARE(run.pagesPrinted, pages);
    QCOMPARE(test::pdfPageCount(pdf), pages);
    const QString last = test::pdfPageText(pdf, pages);
    QVERIFY2(last.contains(lastShown), qPrintable(last));

    // The window's pages are the printed ones: the way on ends at the last.
    for (int page = 1; page < pages; ++page) {
        QVERIFY(paging.nextEnabled());
        paging.next();
        QVERIFY(!paging.page().groups.isEmpty());
    }
    QVERIFY(!paging.nextEnabled());
}

// A report printed into a PDF file that cannot be written whole (the disk fills up half-way, its
// folder is gone) says why; nothing is left under the name, and a file that stood there keeps its
// bytes. Written, the file holds every page.
void TestReportPrinting::pdfFileIsWrittenWholeOrNotAtAll() {
    ReportPaging paging;
    paging.start(Report::ComandiCompatto, test::separateLinks(50));
    const auto neverAsked = [] { return false; };
    test::TestFolder folder;
    const QString pdf = folder.filePath(QStringLiteral("Comandi.pdf"));
    ReportPrintRun run = printReportToPdf(paging, pdfAt(pdf), neverAsked);
    QCOMPARE(run.outcome, Outcome::Finished);
    QCOMPARE(run.error, QString());
    QCOMPARE(test::pdfPageCount(pdf), 3);

    const QByteArray earlier = bytesOf(pdf);
    const QStringList files = filesIn(folder.path());
    for (const QString& name : {QStringLiteral("Comandi.pdf"), QStringLiteral("Nuovo.pdf")}) {
        {
            // The disk fills up half-way through the file.
            test::FileSizeLimit full(earlier.size() / 2);
            run = printReportToPdf(paging, pdfAt(folder.filePath(name)), neverAsked);
        }
        QCOMPARE(run.outcome, Outcome::NotSaved);
        QVERIFY(!run.error.isEmpty());
        QCOMPARE(filesIn(folder.path()), files);
        QCOMPARE(bytesOf(pdf), earlier);
    }

    run = printReportToPdf(paging, pdfAt(folder.filePath(QStringLiteral("manca/Comandi.pdf"))), neverAsked);
    QCOMPARE(run.outcome, Outcome::NotSaved);
    QVERIFY(!run.error.isEmpty());
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("manca"))));
}

void TestReportPrinting::headingsStandOverTheirColumnsOnThePage() {
    // One link of the usual widths in the extended report, and one named point in the modules report.
    RigaStampa link;
    link.LISTA_STAMPA_TX = QStringLiteral("CUCINA P1");
    link.LISTA_STAMPA_RX = QStringLiteral("LUCE CUCINA");
    link.LISTA_STAMPA_ID_TX = QStringLiteral("0102A1/1 ");
    link.LISTA_STAMPA_DATI = QStringLiteral("    0102A1/1 -> 0A0B12/9  :P: 00011001 :251/9  : 00h00'45\" 01h02'04\" "
                                            "01h02'05\" ---------  ");
    RigaStampa point;
    point.LISTA_STAMPA_TX = QStringLiteral("0102A1    CUCINA");
    point.LISTA_STAMPA_DATI = QStringLiteral("      INPUT           P         1         PULSANTE 1");
    point.LISTA_STAMPA_NUMERI = QStringLiteral("3 / 0");

    struct Case {
        DisegnoReport drawer;
        RigaStampa row;
        QString dataStart;
    };
    for (const Case& c : {Case{DisegnoReport::Comandi, link, "    0102A1"}, Case{DisegnoReport::Moduli, point, "      INPUT"}}) {
        const PaginaReport page = drawReportPage({c.row}, c.drawer, true, 1);
        TextRecorder device;
        {
            QPainter painter(&device);
            paintReportPage(painter, page, QStringLiteral("Pagina   1"), QRectF(0, 0, 2400, 3400));
        }
        const TextRecorder::Text data = device.find(c.dataStart);
        QVERIFY(!data.text.isEmpty());
        const qreal advance = data.width / data.text.size();
        qsizetype next = 0; // the headings are drawn in their order
        for (const IntestazioneColonna& heading : page.headings) {
            const TextRecorder::Text drawn = device.find(heading.text, &next);
            QVERIFY2(!drawn.text.isEmpty(), qPrintable(heading.text));
            if (heading.left == report_page::textLeft) {
                // Over the character of the data line where its column begins.
                const qreal expected = data.left + heading.column * advance;
                QVERIFY2(qAbs(drawn.left - expected) < 0.5,
                         qPrintable(QStringLiteral("%1 at %2, column at %3").arg(heading.text).arg(drawn.left).arg(expected)));
            }
        }
        if (c.drawer == DisegnoReport::Moduli) {
            QVERIFY(qAbs(device.find("Codice").left - device.find("3 / 0").left) < 0.5);
            QVERIFY(qAbs(device.find("Modulo").left - device.find("0102A1    CUCINA").left) < 0.5);
        }
    }
}

QTEST_MAIN(TestReportPrinting)
#include "tst_report_printing.moc"
