#include "links/ui/group_builder_window.h"

#include "common/ui/focus_return.h"
#include "common/ui/picture_button.h"
#include "common/ui/window_style.h"
#include "common/ui/screen_background.h"
#include "common/ui/tab_order.h"
#include "common/ui/text_box_guard.h"
#include "links/link_editor.h"
#include "store/database_guard.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quendel {

namespace {

constexpr int rowHeight = 22;
const QString frameStyle = QStringLiteral("QFrame#%1 { background: #000000; border: 1px solid #4f9fe0;"
                                          " border-radius: 8px; }");
const QString plainText =
    QStringLiteral("QCheckBox, QRadioButton, QLabel { color: #e8eef7; background: transparent; }");

QFrame* newFrame(QWidget* parent, const QString& name, const QRect& place) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setGeometry(place);
    frame->setStyleSheet(frameStyle.arg(name));
    return frame;
}

QLabel* newCaption(QWidget* parent, const QString& name, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    QFont font = label->font();
    font.setPointSize(11);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #9fd8ff; background: transparent;"));
    return label;
}

} // namespace

Form17::Form17(LinkEditor& editor, DialogService& dialogs, const InterfaceTexts& texts, const DisplayState& display,
               QWidget* parent)
    : QWidget(parent), editor_(editor), dialogs_(dialogs), texts_(texts), display_(display) {
    setObjectName(QStringLiteral("Form17"));
    setWindowTitle(QStringLiteral("GRUPPO"));
    setAttribute(Qt::WA_DeleteOnClose);
    fullScreen_.setDesignSize(*this, QSize(900, 600));
    auto* image3 = new QLabel(this);
    image3->setObjectName(QStringLiteral("Image3"));
    image3->setGeometry(rect());
    image3->setPixmap(screenBackground(size()));
    image3->setAttribute(Qt::WA_TransparentForMouseEvents);

    frame4_ = newFrame(this, QStringLiteral("Frame4"), QRect(200, 67, 460, 300));
    newCaption(frame4_, QStringLiteral("Label9"), QStringLiteral("SELEZIONA  UN  TIPO  DI  UTILIZZATORI "),
               QRect(12, 8, 440, 24));
    const QStringList kinds = GroupBuilder::kindCaptions();
    for (int k = 1; k <= 8; ++k) {
        auto* option = new QRadioButton(kinds.at(k - 1), frame4_);
        option->setObjectName(controlArrayName("Option1", k));
        option->setGeometry(24, 10 + k * 30, 400, 26);
        option->setStyleSheet(plainText);
        connect(option, &QRadioButton::clicked, this, [this, k] { chooseKind(k); });
        option1_[static_cast<std::size_t>(k)] = option;
    }

    frame2_ = newFrame(this, QStringLiteral("Frame2"), QRect(20, 10, 520, 580));
    label3_ = newCaption(frame2_, QStringLiteral("Label3"), QStringLiteral("SELEZIONA LE USCITE  CHE  VUOI     RAGGRUPPARE"),
               QRect(12, 8, 500, 24));
    command1_ = new QPushButton(QStringLiteral("<< "), frame2_);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(12, 540, 60, 28);
    command2_ = new QPushButton(QStringLiteral("  >>"), frame2_);
    command2_->setObjectName(QStringLiteral("Command2"));
    command2_->setGeometry(180, 540, 60, 28);
    label4_ = new QLabel(frame2_);
    label4_->setObjectName(QStringLiteral("Label4"));
    label4_->setGeometry(84, 544, 90, 22);
    label4_->setStyleSheet(plainText);
    connect(command1_, &QPushButton::clicked, this, [this] {
        builder_.previousPage();
        showPage();
    });
    connect(command2_, &QPushButton::clicked, this, [this] {
        builder_.nextPage();
        showPage();
    });

    frame3_ = newFrame(this, QStringLiteral("Frame3"), QRect(560, 10, 320, 440));
    QLabel* groupCaption =
        newCaption(frame3_, QStringLiteral("Label2"), QStringLiteral("GRUPPO COMPOSTO DA  :"), QRect(12, 8, 300, 24));
    text1_ = new QPlainTextEdit(frame3_);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(12, 36, 296, 392);
    text1_->setReadOnly(true);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    captionNames(*groupCaption, *text1_);

    label1_ = newTextButton(this, QStringLiteral("Label1"), QStringLiteral("CANCELLA TUTTI"), QRect(560, 470, 150, 40), 11);
    label29_ = newTextButton(this, QStringLiteral("Label29"), QStringLiteral("CONFERMA"), QRect(730, 470, 150, 40), 11);
    connect(label1_, &PictureButton::clicked, this, [this] { clearAll(); });
    connect(label29_, &PictureButton::clicked, this, [this] { confirm(); });

    frame2_->hide();
    frame3_->hide();
    label1_->hide();
    label29_->hide();
}

void Form17::showFor(const QString& MODO_GRUPPO) {
    if (MODO_GRUPPO == u"MODIFICA") {
        if (!listed_) {
            MOSTRA_ELENCO_GRUPPO();
        }
    } else if (!listed_) {
        editor_.TIPO_GRUPPO = 0;
        frame4_->show();
    }
    show();
    raise();
    activateWindow();
}

void Form17::chooseKind(int kind) {
    // Listing the points gives up the user point chosen in the link editor, as every drop of a point
    // does: with a link waiting to be stored there, only once the person lets it go.
    if (!editor_.giveUpUserChoice()) {
        QRadioButton* option = option1_[static_cast<std::size_t>(kind)];
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
        return;
    }
    editor_.TIPO_GRUPPO = kind;
    MOSTRA_ELENCO_GRUPPO();
}

void Form17::MOSTRA_ELENCO_GRUPPO() {
    builder_.list(editor_.view().userEntries, editor_.TIPO_GRUPPO);
    // The boxes start from the group the link editor holds: the one last confirmed, if any.
    builder_.tickGroup(editor_.STRINGA_GRUPPO);
    qDeleteAll(check1_);
    check1_.clear();
    for (int i = 0; i < builder_.boxes().size(); ++i) {
        auto* box = new QCheckBox(builder_.boxes().at(i).caption, frame2_);
        box->setObjectName(controlArrayName("Check1", i + 1));
        box->setStyleSheet(plainText);
        box->setChecked(builder_.boxes().at(i).ticked);
        box->hide();
        connect(box, &QCheckBox::clicked, this, [this, i](bool ticked) { boxClicked(i, ticked); });
        check1_.append(box);
    }
    // Tab goes down the boxes, in the order they are made, then to the page buttons under them.
    if (!check1_.isEmpty()) {
        orderTabStops({check1_.last(), command1_, command2_});
    }
    listed_ = true;
    text1_->setPlainText(builder_.display());
    showPage();
    frame3_->show();
    label1_->show();
    label29_->show();
    // The list follows the choice of kind, in its place: the keyboard goes on to its first box.
    showInPlaceOf(*frame2_, *frame4_);
    emit groupChanged();
}

void Form17::showPage() {
    for (QCheckBox* box : std::as_const(check1_)) {
        box->hide();
    }
    int row = 0;
    const QList<int> shown = builder_.pageBoxes();
    for (int index : shown) {
        ++row;
        QCheckBox* box = check1_.at(index);
        box->setGeometry(fullScreen_.place(QRect(20, 14 + rowHeight * row, 490, rowHeight)));
        box->show();
    }
    // The heading over the boxes names them: a click on it gives the page's first box the keyboard.
    if (!shown.isEmpty()) {
        captionNames(*label3_, *check1_.at(shown.first()));
    }
    const bool paged = builder_.paged();
    command1_->setVisible(paged);
    command2_->setVisible(paged);
    label4_->setVisible(paged);
    // A page button pressed keeps the keyboard; the one that greys at the first or the last page
    // hands it to the other one, which turns back, rather than to whatever follows it.
    QPushButton* pressed = command1_->hasFocus() ? command1_ : command2_->hasFocus() ? command2_ : nullptr;
    command1_->setEnabled(builder_.previousEnabled());
    command2_->setEnabled(builder_.nextEnabled());
    if (pressed != nullptr && !pressed->isEnabled()) {
        QPushButton* other = pressed == command1_ ? command2_ : command1_;
        if (other->isEnabled()) {
            other->setFocus(Qt::OtherFocusReason);
        }
    }
    label4_->setText(QStringLiteral("Pagina  ") + QString::number(builder_.page()));
}

// The ticks are the window's own until CONFERMA: the link editor keeps the group it holds (the one
// last confirmed) however the window is left otherwise, by its close box, Escape or the editor's exit.
void Form17::boxClicked(int index, bool ticked) {
    builder_.tick(index, ticked);
    text1_->setPlainText(builder_.display());
}

void Form17::clearAll() {
    builder_.untickAll();
    for (QCheckBox* box : std::as_const(check1_)) {
        box->setChecked(false);
    }
    text1_->clear();
}

void Form17::confirm() {
    // The group is taken into the user list, which is read from the project: when that fails the
    // reason is shown and the link editor keeps the group it had, the window open with its ticks.
    const QString stateBefore = editor_.STATO_GRUPPO;
    const QString groupBefore = editor_.STRINGA_GRUPPO;
    editor_.STRINGA_GRUPPO = builder_.groupString();
    const bool built = !editor_.STRINGA_GRUPPO.isEmpty();
    editor_.STATO_GRUPPO = built ? QStringLiteral("CREATO") : QStringLiteral("VUOTO");
    if (!showingDatabaseErrors(dialogs_, texts_, [this] { editor_.reloadUserList(); })) {
        editor_.STATO_GRUPPO = stateBefore;
        editor_.STRINGA_GRUPPO = groupBefore;
        return;
    }
    emit groupChanged();
    if (built) {
        hide();
    } else {
        Chiudi();
    }
}

void Form17::Chiudi() {
    qDeleteAll(check1_);
    check1_.clear();
    close();
}

void Form17::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window as its close box does: nothing is confirmed.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form17::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        fullScreen_.activated(*this, display_);
    }
    QWidget::changeEvent(event);
}

} // namespace quendel
