#include "reports/ui/export_window.h"

#include "common/dialog_service.h"
#include "common/program_folder.h"
#include "common/state/program_state.h"
#include "common/ui/text_box_guard.h"
#include "reports/badge_reader_export.h"
#include "reports/nick_export.h"
#include "store/database_messages.h"
#include "texts/interface_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quendel {

namespace {

const QString windowCaption = QStringLiteral("Microsoft Access to SQLite Conversor");

// Catalogue texts of the badge-reader export's message.
constexpr int createdTitle = 30;
constexpr int projectWord = 31;
constexpr int createdWord = 32;

// Why an export failed, in the user's language when the database said why.
QString reasonOf(const std::optional<DatabaseError>& failure, const QString& error, Language language) {
    return failure ? databaseFailureReason(*failure, language) : error;
}

} // namespace

FrmMain::FrmMain(ExportWindowServices services, QWidget* parent) : QDialog(parent), services_(services) {
    setObjectName(QStringLiteral("FrmMain"));
    setModal(true);
    resize(520, 360);

    command1_ = new QPushButton(QStringLiteral("Start"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command3_ = new QPushButton(QStringLiteral("ESPORTA LETTORE 1A"), this);
    command3_->setObjectName(QStringLiteral("Command3"));
    command2_ = new QPushButton(QStringLiteral("Exit"), this);
    command2_->setObjectName(QStringLiteral("Command2"));
    auto* frame1 = new QGroupBox(QStringLiteral(" Debug window "), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    list2_ = new QListWidget(frame1);
    list2_->setObjectName(QStringLiteral("List2"));
    auto* frameLayout = new QVBoxLayout(frame1);
    frameLayout->addWidget(list2_);
    // The frame's title names the list in it.
    captionNames(*frame1, *list2_);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(command1_);
    buttons->addWidget(command3_);
    buttons->addStretch();
    buttons->addWidget(command2_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(frame1);

    connect(command1_, &QPushButton::clicked, this, &FrmMain::Command1_Click);
    connect(command3_, &QPushButton::clicked, this, &FrmMain::ESPORTA_LETTORE_1A);
    connect(command2_, &QPushButton::clicked, this, &FrmMain::Command2_Click);

    // Form_Load.
    setWindowTitle(windowCaption);
}

void FrmMain::Command1_Click() {
    // Greyed while the copy runs, "Start" loses the keyboard to "Exit", the next button still usable;
    // it takes it back as the copy ends, so that a Space or Enter typed next does not close the window.
    const bool keyboardOnStart = command1_->hasFocus();
    command1_->setEnabled(false);
    list2_->clear();
    CONVERTI_NICK_SQLITE();
    command1_->setEnabled(true);
    if (keyboardOnStart) {
        command1_->setFocus(Qt::OtherFocusReason);
    }
    if (exitRequested_) {
        close();
        return;
    }
    ESPORTA_LETTORE_1A();
}

void FrmMain::Command2_Click() {
    if (exporting_) {
        // The copy stops at its next row and the window closes once it has.
        exitRequested_ = true;
        return;
    }
    close();
}

void FrmMain::done(int result) {
    if (exporting_) {
        exitRequested_ = true;
        return;
    }
    QDialog::done(result);
}

void FrmMain::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    fullScreen_.activated(*this, services_.state.display);
}

bool FrmMain::rowWritten(qint64 row, qint64 count) {
    // The caption follows the percentage; events run only when it changes, so that the window stays
    // alive without slowing the copy of thousands of rows.
    const QString caption = nickExportCaption(row, count);
    const QString percent = caption.section(u' ', 0, 0);
    if (percent != shownCaption_) {
        shownCaption_ = percent;
        setWindowTitle(caption);
        QCoreApplication::processEvents();
    }
    return !exitRequested_;
}

void FrmMain::CONVERTI_NICK_SQLITE() {
    const QString target = nickExportPath(services_.state.project.PERCORSO_PROGETTO);
    list2_->addItem(QStringLiteral("Creating nick"));
    exporting_ = true;
    command3_->setEnabled(false);
    shownCaption_.clear();
    const NickExportResult result = quendel::CONVERTI_NICK_SQLITE(
        services_.database, target, [this](qint64 row, qint64 count) { return rowWritten(row, count); });
    exporting_ = false;
    command3_->setEnabled(true);
    setWindowTitle(windowCaption);

    QListWidgetItem* last = list2_->item(list2_->count() - 1);
    last->setText(last->text() + (result.done ? QStringLiteral("  (done)") : QStringLiteral("  (failed)")));
    list2_->setCurrentItem(last);
    if (!result.done && !exitRequested_) {
        services_.dialogs.message(exportFailedMessage(target, reasonOf(result.failure, result.error, services_.texts.language()), services_.texts.language()), QString(),
                                  DialogService::Buttons::Ok, DialogService::Icon::Critical);
    }
}

void FrmMain::ESPORTA_LETTORE_1A() {
    const InterfaceTexts& texts = services_.texts;
    const BadgeReaderExportResult result =
        quendel::ESPORTA_LETTORE_1A(services_.database, services_.folder.path(), services_.state.project.NOME_PROGETTO);
    const QString file = QDir::toNativeSeparators(result.file);
    if (result.done) {
        services_.dialogs.message(texts.text(projectWord) + u' ' + file + u' ' + texts.text(createdWord),
                                  texts.text(createdTitle));
        return;
    }
    services_.dialogs.message(exportFailedMessage(result.file, reasonOf(result.failure, result.error, texts.language()), texts.language()),
                              texts.text(createdTitle), DialogService::Buttons::Ok, DialogService::Icon::Critical);
}

} // namespace quendel
