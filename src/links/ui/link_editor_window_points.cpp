// The link editor window's point lists: the command side on the left and the user side on the
// right, each with its name and code filters, its point list, the chosen point's identity and the
// links stored for it; the display module's messages in the place of those links on the user side.
#include "links/ui/link_editor_window.h"

#include "common/state/program_state.h"
#include "common/ui/key_filter_installer.h"
#include "common/ui/picture_button.h"
#include "common/ui/text_box_guard.h"
#include "links/point_list_keys.h"
#include "links/ui/link_editor_window_kit.h"
#include "links/ui/point_list_filler.h"
#include "texts/interface_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <functional>

namespace quendel {

using namespace link_window;

namespace {

// The identity of a chosen point opens the point's module in the module editor, by a click or by
// Enter or Space once Tab has reached it: it is underlined as a link is, so that it does not pass
// for a caption.
QString pointIdentityLook() {
    return QStringLiteral("color: #ffd84f; background: transparent; text-decoration: underline;");
}

// A drop-down list that asks before it opens: a pending link may be kept.
class GuardedCombo final : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<bool()> beforePopup;
    void showPopup() override {
        if (!beforePopup || beforePopup()) {
            QComboBox::showPopup();
        }
    }
};

} // namespace

void Form9::buildCommandSide() {
    const InterfaceTexts& texts = services_.editor.texts;
    const bool filters = services_.editor.state.interface.LIVELLO_PROGRAMMAZIONE >= 2;
    frame3_ = newFrame(this, QStringLiteral("Frame3"), QRect(10, 300, 530, 350));
    label17_ = newLabel(frame3_, QStringLiteral("Label17"), QRect(10, 6, 510, 22), 11, true);
    label17_->setText(texts.text(192));
    label17_->setStyleSheet(QStringLiteral("color: #9fd8ff; background: transparent;"));
    auto* text14 = newLabel(frame3_, QStringLiteral("Text14"), QRect(10, 32, 110, 22), 9);
    text14->setText(texts.text(194));
    text8_ = newBox(frame3_, QStringLiteral("Text8"), QRect(120, 32, 200, 24));
    text18_ = newBox(frame3_, QStringLiteral("Text18"), QRect(340, 32, 90, 24));
    text18_->setMaxLength(6);
    text18_->setPlaceholderText(texts.text(OwnText::ModuleCodePlaceholder));
    installKeyFilter(*text18_, KeyFilter::Hexadecimal, services_.editor.texts.language());
    text14->setVisible(filters);
    text8_->setVisible(filters);
    const auto commandFilters = [this] {
        act([this] {
            if (!editor_.setCommandFilters(text8_->text(), text18_->text())) {
                // The pending link was kept: the boxes go back to the filters in use.
                setTextQuietly(*text8_, editor_.commandNameFilter());
                setTextQuietly(*text18_, editor_.commandModuleFilter());
            }
        });
    };
    connect(text8_, &QLineEdit::textEdited, this, commandFilters);
    connect(text18_, &QLineEdit::textEdited, this, commandFilters);

    auto* combo = new GuardedCombo(frame3_);
    combo->beforePopup = [this] {
        bool open = false;
        act([&] { open = editor_.openingList(false); });
        return open;
    };
    comboComandi_ = combo;
    comboComandi_->setObjectName(QStringLiteral("Combo_COMANDI"));
    comboComandi_->setGeometry(10, 62, 400, 28);
    comboComandi_->setStyleSheet(listStyle);
    comboComandi_->setMaxVisibleItems(25);
    // A choice of the user, also of the entry already chosen.
    connect(comboComandi_, &QComboBox::activated, this,
            [this](int index) { act([&] { editor_.chooseCommand(index); }); });
    check3_ = new QCheckBox(QStringLiteral("AUTOSELECT"), frame3_);
    check3_->setObjectName(QStringLiteral("Check3"));
    check3_->setGeometry(418, 64, 110, 24);
    check3_->setStyleSheet(buttonText);
    connect(check3_, &QCheckBox::clicked, this, [this] { Check3_Click(); });
    // The side's captions name what they stand over: "(Filtra per )" the name filter, the heading the
    // point list.
    captionNames(*text14, *text8_);
    captionNames(*label17_, *comboComandi_);

    label26_[0] = new PictureButton(frame3_);
    label26_[0]->setObjectName(controlArrayName("Label26", 0));
    label26_[0]->setGeometry(10, 96, 200, 22);
    label26_[0]->setStyleSheet(pointIdentityLook());
    label26_[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(label26_[0], &PictureButton::clicked, this, [this] { Label26_Click(0); });
    const LinksPanel commandLinks =
        newLinksPanel(frame3_, QStringLiteral("CommandLinks"), QStringLiteral("Label6"), QStringLiteral("LISTA_COMANDATI"));
    label6_ = commandLinks.caption;
    listaComandati_ = commandLinks.list;
    captionNames(*label6_, *listaComandati_);
    connect(listaComandati_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        act([&] { editor_.clickCommandLinkLine(listaComandati_->row(item)); });
    });
    connect(listaComandati_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        act([&] { editor_.doubleClickCommandLinkLine(listaComandati_->row(item)); });
    });
    listaComandati_->installEventFilter(this); // Enter reviews the focused line
    label25_ = newLabel(this, QStringLiteral("Label25"), QRect(10, 656, 530, 26), 11, true);
    label25_->setStyleSheet(QStringLiteral("color: #7dff7d; background: #000000;"));
}

void Form9::buildUserSide() {
    const InterfaceTexts& texts = services_.editor.texts;
    const bool filters = services_.editor.state.interface.LIVELLO_PROGRAMMAZIONE >= 2;
    frame2_ = newFrame(this, QStringLiteral("Frame2"), QRect(560, 300, 530, 350));
    label18_ = newLabel(frame2_, QStringLiteral("Label18"), QRect(10, 6, 510, 22), 11, true);
    label18_->setStyleSheet(QStringLiteral("color: #9fd8ff; background: transparent;"));
    auto* text15 = newLabel(frame2_, QStringLiteral("Text15"), QRect(10, 32, 110, 22), 9);
    text15->setText(texts.text(194));
    text16_ = newBox(frame2_, QStringLiteral("Text16"), QRect(120, 32, 200, 24));
    text17_ = newBox(frame2_, QStringLiteral("Text17"), QRect(340, 32, 90, 24));
    text17_->setMaxLength(6);
    text17_->setPlaceholderText(texts.text(OwnText::ModuleCodePlaceholder));
    installKeyFilter(*text17_, KeyFilter::Hexadecimal, services_.editor.texts.language());
    text15->setVisible(filters);
    text16_->setVisible(filters);
    const auto userFilters = [this] {
        act([this] {
            if (!editor_.setUserFilters(text16_->text(), text17_->text())) {
                setTextQuietly(*text16_, editor_.userNameFilter());
                setTextQuietly(*text17_, editor_.userModuleFilter());
            }
        });
    };
    connect(text16_, &QLineEdit::textEdited, this, userFilters);
    connect(text17_, &QLineEdit::textEdited, this, userFilters);

    auto* combo = new GuardedCombo(frame2_);
    combo->beforePopup = [this] {
        bool open = false;
        act([&] { open = editor_.openingList(true); });
        return open;
    };
    comboUtilizzatori_ = combo;
    comboUtilizzatori_->setObjectName(QStringLiteral("Combo_UTILIZZATORI"));
    comboUtilizzatori_->setGeometry(10, 62, 420, 28);
    comboUtilizzatori_->setStyleSheet(listStyle);
    comboUtilizzatori_->setMaxVisibleItems(25);
    connect(comboUtilizzatori_, &QComboBox::activated, this,
            [this](int index) { act([&] { editor_.chooseUser(index); }); });
    check2_ = new QCheckBox(QStringLiteral("USA MODALITA' EMERGENZA"), frame2_);
    check2_->setObjectName(QStringLiteral("Check2"));
    check2_->setGeometry(300, 96, 220, 22);
    check2_->setStyleSheet(buttonText);
    connect(check2_, &QCheckBox::toggled, this, [this](bool on) { editor_.setEmergency(on); });
    captionNames(*text15, *text16_);
    captionNames(*label18_, *comboUtilizzatori_);

    label26_[1] = new PictureButton(frame2_);
    label26_[1]->setObjectName(controlArrayName("Label26", 1));
    label26_[1]->setGeometry(10, 96, 200, 22);
    label26_[1]->setStyleSheet(pointIdentityLook());
    label26_[1]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(label26_[1], &PictureButton::clicked, this, [this] { Label26_Click(1); });
    const LinksPanel userLinks =
        newLinksPanel(frame2_, QStringLiteral("UserLinks"), QStringLiteral("Label5"), QStringLiteral("LISTA_COMANDANTI"));
    userLinks_ = userLinks.panel;
    label5_ = userLinks.caption;
    listaComandanti_ = userLinks.list;
    captionNames(*label5_, *listaComandanti_);
    connect(listaComandanti_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        act([&] { editor_.clickUserLinkLine(listaComandanti_->row(item)); });
    });
    connect(listaComandanti_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        act([&] { editor_.doubleClickUserLinkLine(listaComandanti_->row(item)); });
    });
    listaComandanti_->installEventFilter(this); // Enter reviews the focused line

    // The messages of a display module, in the place of the stored links of a point, under the
    // module's code.
    list1_ = newListBox(frame2_, QStringLiteral("List1"), linksPlace);
    list1_->setSelectionMode(QAbstractItemView::MultiSelection);
    userLinksPlace_ = SharedPlace({userLinks_, list1_});
    userLinksPlace_.show(userLinks_);
    connect(list1_, &QListWidget::itemSelectionChanged, this, [this] {
        if (rendering_) {
            return;
        }
        QList<int> ticked;
        for (QListWidgetItem* item : list1_->selectedItems()) {
            ticked.append(item->data(pointKeyRole).toInt());
        }
        editor_.setSelectedMessages(ticked);
    });
}

void Form9::renderPoints() {
    const LinkEditor::View& v = editor_.view();
    if (v.userRevision != lastUserRevision_) {
        fillPointList(*comboUtilizzatori_, v.userEntries);
        lastUserRevision_ = v.userRevision;
    }
    if (v.commandRevision != lastCommandRevision_) {
        fillPointList(*comboComandi_, v.commandEntries);
        lastCommandRevision_ = v.commandRevision;
    }
    if (comboUtilizzatori_->currentIndex() != v.userIndex) {
        comboUtilizzatori_->setCurrentIndex(v.userIndex);
    }
    if (comboComandi_->currentIndex() != v.commandIndex) {
        comboComandi_->setCurrentIndex(v.commandIndex);
    }
    if (v.messagesRevision != lastMessagesRevision_) {
        fillPointList(*list1_, v.messages);
        lastMessagesRevision_ = v.messagesRevision;
    }
    userLinksPlace_.show(v.messagesShown ? static_cast<QWidget*>(list1_) : userLinks_);
    label5_->setText(v.userCaption);
    label6_->setText(v.commandCaption);
    label18_->setText(v.userListCaption);
    for (std::size_t side = 0; side < 2; ++side) {
        label26_[side]->setText(v.pointIds[side]);
        // Without a point shown there is no module to open: the keyboard passes it by.
        label26_[side]->setFocusPolicy(v.pointIds[side].isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    }
    check2_->setVisible(v.emergencyShown);

    // A list is filled anew only when its lines changed: a click on a line chooses that line's point,
    // and the line must stay under the pointer for the second click of a double-click to reach it.
    const auto fillLinks = [](QListWidget& list, const QList<StoredLinkLine>& lines) {
        const bool same =
            list.count() == lines.size() &&
            std::ranges::all_of(lines, [&, row = 0](const StoredLinkLine& line) mutable {
                const QListWidgetItem* item = list.item(row++);
                return item->text() == line.text && item->data(Qt::UserRole).toLongLong() == line.id;
            });
        if (same) {
            return;
        }
        list.clear();
        for (const StoredLinkLine& line : lines) {
            auto* item = new QListWidgetItem(line.text, &list);
            item->setData(Qt::UserRole, line.id);
        }
    };
    fillLinks(*listaComandati_, v.commandLinks);
    fillLinks(*listaComandanti_, v.userLinks);
}

} // namespace quendel
