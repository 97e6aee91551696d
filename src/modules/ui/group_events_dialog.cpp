/*
 * Builds the modal dialog ASSOCIA over a GroupEventsSession that holds the data being edited; the
 * widgets only show it and pass each change on. The constructor picks one of two layouts from
 * session_.editsGroups(). The first is the group editor, with rows of on and off output ticks,
 * eight relay rows, the OR/AND condition, three coloured groups and a name. The second is a list
 * of eight output ticks. In the group editor each change is written to the editor and showGroup()
 * then repaints the whole group, while the showing_ flag keeps that repaint's own signals from
 * being written back. Either confirm button hands the edits to the session and accepts the dialog.
 */
#include "modules/ui/group_events_dialog.h"

#include "common/ui/greyed_control.h"
#include "common/ui/picture_button.h"
#include "common/ui/twips.h"
#include "common/ui/window_style.h"
#include "common/ui/text_box_guard.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace quendel {

namespace {

// The design size in twips is converted with twipsToPixels and given to the full-screen scaling.
constexpr int dialogWidthTwips = 15350;
constexpr int dialogHeightTwips = 9000;
// Output row n starts at firstRowTop + (n - 1) * rowHeight + 8, so row 1 is at 48 and row 3 at 80.
constexpr int rowHeight = 16;
constexpr int firstRowTop = 40;

// The colours of groups a, b and c.
const std::array<QColor, 3> groupColours{QColor(0x34, 0xC7, 0xF8), QColor(0xFF, 0x80, 0x00), QColor(0xFF, 0xFF, 0x00)};

// The object name is built by controlArrayName from the control and its index, so each box of a
// control array has its own name.
QCheckBox* newBox(QWidget* parent, const char* control, int index, const QRect& place) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(controlArrayName(control, index));
    box->setGeometry(place);
    return box;
}

QLabel* newCaption(QWidget* parent, const QString& name, const QString& text, const QRect& place) {
    auto* caption = new QLabel(text, parent);
    caption->setObjectName(name);
    caption->setGeometry(place);
    styleFieldCaption(*caption);
    return caption;
}

PictureButton* newConfirm(QWidget* parent, const QString& name, const QRect& place) {
    auto* confirm = new PictureButton(parent);
    confirm->setObjectName(name);
    confirm->setText(QStringLiteral("CONFERMA"));
    confirm->setAlignment(Qt::AlignCenter);
    confirm->setGeometry(place);
    styleTextButton(*confirm);
    setFontSize(*confirm, 12, true);
    return confirm;
}

// The thin orange bar that marks a condition; showGroup shows only the one beside the chosen
// condition.
QFrame* newPointer(QWidget* parent, const QString& name, const QRect& place) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setGeometry(place);
    line->setStyleSheet(QStringLiteral("background: #ffb32e;"));
    return line;
}

} // namespace

ASSOCIA::ASSOCIA(PointTable& table, const QString& type, const GroupEventsSession::OutputNames& outputNames,
                 QWidget* parent)
    : QDialog(parent), session_(table, type, outputNames) {
    setObjectName(QStringLiteral("ASSOCIA"));
    setWindowTitle(QStringLiteral("EVENTI DI GRUPPO"));
    setModal(true);
    fullScreen_.setDesignSize(*this,
                              QSize(twipsToPixels(dialogWidthTwips), twipsToPixels(dialogHeightTwips)));
    setStyleSheet(QStringLiteral("QDialog#ASSOCIA { background: #10161d; }"
                                 " QCheckBox { color: #e8eef7; } QRadioButton { color: #e8eef7; font-weight: bold; }"
                                 " QCheckBox:disabled { color: #5c6773; }"));
    if (session_.editsGroups()) {
        PREPARA_GRUPPI_RELE();
    } else {
        PREPARA_ELENCO_USCITE();
    }
}

ASSOCIA::~ASSOCIA() = default;

void ASSOCIA::PREPARA_GRUPPI_RELE() {
    frame6_ = new QFrame(this);
    frame6_->setObjectName(QStringLiteral("Frame6"));
    frame6_->setGeometry(40, 24, width() - 80, height() - 48);
    styleInputPanel(*frame6_);

    // Left: the outputs, a column of ticks for "while on" under its caption, then the column of
    // "while off" ticks with the outputs' names. Right: the relays that react, the condition, the
    // groups and the name.
    constexpr int right = 500;
    // The caption is sized to its text first, because both tick columns are placed from it. The
    // 18-pixel "on" ticks centre under it (its centre minus 9), and the "off" column starts 24
    // pixels past its right edge.
    QLabel* onCaption = newCaption(frame6_, QStringLiteral("Label30"), QStringLiteral("Quando  accesi"), QRect(12, 10, 0, 22));
    onCaption->adjustSize();
    const int onColumn = onCaption->geometry().center().x() - 9;
    const int offColumn = onCaption->geometry().right() + 24;
    newCaption(frame6_, QStringLiteral("Label31"), QStringLiteral("Quando  spenti"), QRect(offColumn, 10, 0, 22))
        ->adjustSize();
    const GroupEventsEditor& editor = session_.editor();
    for (int n = 1; n <= GroupEventsSession::outputCount; ++n) {
        const int top = firstRowTop + (n - 1) * rowHeight + 8;
        QCheckBox* on = newBox(frame6_, "Check2", n, QRect(onColumn, top, 18, rowHeight));
        // The off box sits 24 indices after its on box and carries the output's caption, and the
        // connections below run over indices 1 to 48.
        QCheckBox* off = newBox(frame6_, "Check2", 24 + n, QRect(offColumn, top, right - offColumn - 16, rowHeight));
        off->setText(session_.outputCaption(24 + n));
        on->setEnabled(editor.outputEnabled(n));
        off->setEnabled(editor.outputEnabled(24 + n));
        check2_.at(n) = on;
        check2_.at(24 + n) = off;
    }
    for (int k = 1; k <= 48; ++k) {
        // The tick is written to the editor and the group repainted, because it can change which
        // relay boxes are tickable. While showGroup sets the ticks, showing_ is true and the
        // change is ignored.
        connect(check2_.at(k), &QCheckBox::toggled, this, [this, k](bool ticked) {
            if (!showing_) {
                session_.editor().setOutput(k, ticked);
                showGroup();
            }
        });
    }

    QLabel* reactionOnCaption = newCaption(frame6_, QStringLiteral("Label32"), QStringLiteral("Accende"), QRect(right, 10, 0, 22));
    reactionOnCaption->adjustSize();
    const int reactionOnColumn = reactionOnCaption->geometry().center().x() - 9;
    const int reactionOffColumn = reactionOnCaption->geometry().right() + 24;
    newCaption(frame6_, QStringLiteral("Label33"), QStringLiteral("Spegne"), QRect(reactionOffColumn, 10, 0, 22))
        ->adjustSize();
    // Relay rows are 22 pixels apart. The "Accende" tick has index j and the "Spegne" tick index 8
    // + j, the latter with the relay's caption.
    for (int j = 1; j <= 8; ++j) {
        const int top = firstRowTop + (j - 1) * 22 + 8;
        check3_.at(j) = newBox(frame6_, "Check3", j, QRect(reactionOnColumn, top, 18, 20));
        QCheckBox* off = newBox(frame6_, "Check3", 8 + j, QRect(reactionOffColumn, top, frame6_->width() - reactionOffColumn - 16, 20));
        off->setText(session_.reactionCaption(8 + j));
        check3_.at(8 + j) = off;
    }
    for (int k = 1; k <= 16; ++k) {
        connect(check3_.at(k), &QCheckBox::toggled, this, [this, k](bool ticked) {
            if (!showing_) {
                session_.editor().setReaction(k, ticked);
                showGroup();
            }
        });
    }

    // The condition block starts 24 pixels below the eighth relay row: 40 + 8 * 22 + 24 = 240.
    const int conditionTop = firstRowTop + 8 * 22 + 24;
    option3_[0] = new QRadioButton(QStringLiteral("Se almeno  1  (OR)"), frame6_);
    option3_[0]->setObjectName(controlArrayName("Option3", 0));
    option3_[0]->setGeometry(reactionOffColumn, conditionTop, 240, 22);
    option3_[1] = new QRadioButton(QStringLiteral("Se tutti             (AND)"), frame6_);
    option3_[1]->setObjectName(controlArrayName("Option3", 1));
    option3_[1]->setGeometry(reactionOffColumn, conditionTop + 26, 240, 22);
    // The condition and the group chosen are two choices: neither takes the other's mark away.
    auto* conditions = new QButtonGroup(frame6_);
    conditions->addButton(option3_[0]);
    conditions->addButton(option3_[1]);
    line4_ = newPointer(frame6_, QStringLiteral("Line4"), QRect(reactionOnColumn, conditionTop + 10, 56, 3));
    line5_ = newPointer(frame6_, QStringLiteral("Line5"), QRect(reactionOnColumn, conditionTop + 36, 56, 3));
    for (int i = 0; i < 2; ++i) {
        connect(option3_.at(i), &QRadioButton::toggled, this, [this, i](bool chosen) {
            // Only the button that becomes marked acts. The one losing its mark also emits
            // toggled(false), which is ignored.
            if (chosen && !showing_) {
                session_.editor().setAtLeastOne(i == 0);
                showGroup();
            }
        });
    }

    const int groupsTop = conditionTop + 68;
    const QStringList groupNames{QStringLiteral("Associazione   a"), QStringLiteral("Associazione   b"),
                                 QStringLiteral("Associazione   c")};
    auto* groups = new QButtonGroup(frame6_);
    for (int g = 1; g <= 3; ++g) {
        auto* option = new QRadioButton(groupNames.at(g - 1), frame6_);
        groups->addButton(option);
        option->setObjectName(controlArrayName("Option5", g));
        option->setGeometry(right + (g - 1) * 142, groupsTop, 136, 30);
        option->setStyleSheet(QStringLiteral("QRadioButton { background: %1; color: #101418; border-radius: 4px;"
                                             " padding-left: 6px; }")
                                  .arg(groupColours.at(static_cast<std::size_t>(g - 1)).name()));
        // The group options react to clicked, which only the user raises, so the setChecked that
        // marks group a at the end of the layout does not call Option5_Click.
        connect(option, &QRadioButton::clicked, this, [this, g] { Option5_Click(g); });
        option5_.at(g) = option;
    }

    auto* nameFrame = new QLabel(
        QStringLiteral("Inserisci il nome dell'evento per remderlo disponibile sul BUS (max 8 caratteri)"), frame6_);
    nameFrame->setObjectName(QStringLiteral("Frame7"));
    nameFrame->setGeometry(right, groupsTop + 46, frame6_->width() - right - 16, 48);
    nameFrame->setWordWrap(true);
    nameFrame->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    styleFieldCaption(*nameFrame);
    text5_ = new QLineEdit(frame6_);
    text5_->setObjectName(QStringLiteral("Text5"));
    text5_->setGeometry(right, groupsTop + 100, 160, 30);
    text5_->setMaxLength(group_events::nameLength);
    captionNames(*nameFrame, *text5_);
    // textEdited is raised only by typing, not by setText in showGroup, so the name needs no
    // showing_ guard.
    connect(text5_, &QLineEdit::textEdited, this, [this](const QString& name) { session_.editor().setName(name); });

    PictureButton* confirm = newConfirm(frame6_, QStringLiteral("Label35"),
                                        QRect(frame6_->width() - 170, frame6_->height() - 56, 150, 40));
    connect(confirm, &PictureButton::clicked, this, &ASSOCIA::confirm);

    // Group a is marked without a click, then every box is filled from the editor's group.
    option5_.at(1)->setChecked(true);
    showGroup();
}

// The session switches to group 1, 2 or 3 (a, b, c), and the repaint recolours the boxes and the
// name to match.
void ASSOCIA::Option5_Click(int group) {
    session_.chooseGroup(group);
    showGroup();
}

// Shows the group in hand as the editor holds it: ticks, boxes that may be ticked, condition, name.
void ASSOCIA::showGroup() {
    // showing_ stays raised for the whole repaint so that setChecked's toggled signals do not call
    // back into the editor. It must be cleared at the end, or every later tick would be ignored.
    showing_ = true;
    const GroupEventsEditor& editor = session_.editor();
    const group_events::Group group = editor.group();
    // The current group, 1 to 3, picks its colour. A number outside that range makes
    // std::array::at throw.
    const QColor colour = groupColours.at(static_cast<std::size_t>(session_.GRUPPO_EVENTI_CORRENTE() - 1));
    for (int k = 1; k <= group_events::outputTicks; ++k) {
        QCheckBox* box = check2_.at(k);
        box->setChecked(group.outputs.at(static_cast<std::size_t>(k - 1)));
        box->setStyleSheet(QStringLiteral("QCheckBox:enabled { color: %1; }").arg(colour.name()));
    }
    for (int k = 1; k <= group_events::reactionTicks; ++k) {
        QCheckBox* box = check3_.at(k);
        box->setChecked(group.reactions.at(static_cast<std::size_t>(k - 1)));
        // A relay reacts only to a group that has outputs, and only when it takes no part itself:
        // until then its boxes are greyed, and a click on them leaves the keyboard where it was.
        setGreyed(*box, !editor.reactionTickable(k));
    }
    // Both condition buttons are set explicitly, and each pointer line is shown only beside the
    // chosen one.
    option3_[0]->setChecked(group.atLeastOne);
    option3_[1]->setChecked(!group.atLeastOne);
    line4_->setVisible(group.atLeastOne);
    line5_->setVisible(!group.atLeastOne);
    text5_->setText(group.name);
    text5_->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: #101418; font-weight: bold; }")
                              .arg(colour.name()));
    showing_ = false;
}

void ASSOCIA::PREPARA_ELENCO_USCITE() {
    frame11_ = new QFrame(this);
    frame11_->setObjectName(QStringLiteral("Frame11"));
    frame11_->setGeometry(twipsToPixels(2300), twipsToPixels(300), 560, 420);
    styleInputPanel(*frame11_);
    auto* label40 = new QLabel(
        QStringLiteral("Seleziona le uscite che partecipano alla gestione degli eventi TUTTI ACCESI e ALMENO1"), frame11_);
    label40->setObjectName(QStringLiteral("Label40"));
    label40->setGeometry(20, 16, 520, 48);
    label40->setWordWrap(true);
    styleFieldCaption(*label40);
    // Eight outputs, 34 pixels apart from 72, with caption and stored tick taken from the
    // session's list.
    for (int n = 1; n <= 8; ++n) {
        QCheckBox* box = newBox(frame11_, "Check1", n, QRect(40, 72 + (n - 1) * 34, 460, 28));
        box->setText(session_.listCaption(n));
        box->setChecked(session_.listTicked(n));
        // The font is set on the box, not in a style sheet, so that full-screen scaling enlarges it.
        QFont font = box->font();
        font.setBold(true);
        font.setPointSize(11);
        box->setFont(font);
        // An output that cannot take part (a relay output without a name, an output that is no relay)
        // is greyed: a click on it leaves the keyboard where it was. A tick stored for one can still be
        // taken away, and then it greys.
        setGreyed(*box, !box->isChecked() && !session_.listTickable(n));
        // The connection is made after the stored tick is set above, so loading it is not written
        // back to the session.
        connect(box, &QCheckBox::toggled, this, [this, n, box](bool ticked) {
            session_.setListTicked(n, ticked);
            // Unticking an output that cannot take part greys it, so it cannot be ticked again.
            setGreyed(*box, !ticked && !session_.listTickable(n));
        });
        check1_.at(n) = box;
    }
    PictureButton* confirm = newConfirm(frame11_, QStringLiteral("Label37"),
                                        QRect(frame11_->width() - 170, frame11_->height() - 56, 150, 40));
    connect(confirm, &PictureButton::clicked, this, &ASSOCIA::confirm);
}

void ASSOCIA::changeEvent(QEvent* event) {
    // Full-screen scaling is applied again each time the dialog becomes active, and only once
    // display_ is set.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && display_ != nullptr) {
        fullScreen_.activated(*this, *display_);
    }
    QDialog::changeEvent(event);
}

// The session takes the edits first; accept() then closes the modal dialog with the accepted
// result.
void ASSOCIA::confirm() {
    session_.confirm();
    accept();
}

} // namespace quendel
