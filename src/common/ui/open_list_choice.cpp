#include "common/ui/open_list_choice.h"

#include "common/own_texts.h"
#include "common/ui/key_filter_installer.h"
#include "common/ui/refusal_tip.h"

#include <QComboBox>
#include <QKeyEvent>

namespace quendel {

namespace {

// A key that would choose an entry of a closed drop-down list: one that moves through the entries
// (an arrow, Page Up or Down, Home, End), or a character that finds an entry by its first letters.
// F4, Alt+Down and Space open the list, and shortcuts go to the window.
bool choosesOnAClosedList(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Down:
        return !(key.modifiers() & Qt::AltModifier);
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    case Qt::Key_Space:
        return false;
    default:
        break;
    }
    return typesACharacter(key);
}

constexpr auto watcherName = "openListChoice";

// Watches the closed list it belongs to.
class OpenListChoice final : public QObject {
public:
    OpenListChoice(QComboBox& list, Language language) : QObject(&list), list_(list), language_(language) {
        setObjectName(QString::fromLatin1(watcherName));
        list.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &list_) {
            return false;
        }
        if (event->type() == QEvent::Wheel) {
            return true;
        }
        if (event->type() == QEvent::KeyPress && choosesOnAClosedList(*static_cast<QKeyEvent*>(event))) {
            showRefusalTip(list_, ownText(OwnText::ChooseFromTheList, language_));
            return true;
        }
        return false;
    }

private:
    QComboBox& list_;
    Language language_;
};

} // namespace

void choosesOnlyFromOpenList(QComboBox& list, Language language) {
    new OpenListChoice(list, language);
}

bool takesOnlyFromOpenList(const QComboBox& list) {
    return list.findChild<QObject*>(QString::fromLatin1(watcherName), Qt::FindDirectChildrenOnly) != nullptr;
}

} // namespace quendel
