#include "common/ui/list_search_tip.h"

#include "common/ui/key_filter_installer.h"
#include "common/ui/open_list_choice.h"
#include "common/ui/refusal_tip.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QListView>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

namespace quendel {

namespace {

// The list a character typed on `keyboard` searches, with the entry the search starts from; none
// where `keyboard` is no list, or a list box that takes typing of its own.
struct Searched {
    const QAbstractItemView* view = nullptr;
    QModelIndex start;
};

Searched searchedBy(const QWidget& keyboard) {
    if (const auto* box = qobject_cast<const QComboBox*>(&keyboard)) {
        if (box->isEditable() || box->model() == nullptr || takesOnlyFromOpenList(*box)) {
            return {};
        }
        const QModelIndex current = box->model()->index(box->currentIndex(), box->modelColumn(), box->rootModelIndex());
        return {box->view(), current.isValid() ? current : box->model()->index(0, box->modelColumn(), box->rootModelIndex())};
    }
    const auto* view = qobject_cast<const QAbstractItemView*>(&keyboard);
    if (view == nullptr || view->model() == nullptr) {
        return {};
    }
    const QModelIndex current = view->currentIndex();
    return {view, current.isValid() ? current : view->model()->index(0, 0, view->rootIndex())};
}

bool rowHidden(const QAbstractItemView& view, const QModelIndex& entry) {
    if (const auto* list = qobject_cast<const QListView*>(&view)) {
        return list->isRowHidden(entry.row());
    }
    if (const auto* tree = qobject_cast<const QTreeView*>(&view)) {
        return tree->isRowHidden(entry.row(), entry.parent());
    }
    if (const auto* table = qobject_cast<const QTableView*>(&view)) {
        return table->isRowHidden(entry.row());
    }
    return false;
}

// Whether an entry beside `start` that the person can choose begins with `search`.
bool anEntryBegins(const Searched& searched, const QString& search) {
    if (!searched.start.isValid()) {
        return false;
    }
    const QModelIndexList found = searched.view->model()->match(searched.start, Qt::DisplayRole, search, -1,
                                                                Qt::MatchStartsWith | Qt::MatchWrap);
    return std::ranges::any_of(found, [&](const QModelIndex& entry) {
        return (entry.flags() & Qt::ItemIsEnabled) && !rowHidden(*searched.view, entry);
    });
}

} // namespace

bool ListSearchTip::spendsKey(QWidget& keyboard, const QKeyEvent& key, const QString& tipText) {
    if (!typesACharacter(key)) {
        return false;
    }
    const Searched searched = searchedBy(keyboard);
    if (searched.view == nullptr) {
        return false;
    }
    const bool goesOn = list_ == searched.view && sinceLastKey_.isValid() &&
                        sinceLastKey_.elapsed() <= QApplication::keyboardInputInterval();
    const bool blank = key.key() == Qt::Key_Space;
    if (blank && !goesOn) {
        return false;
    }
    // The toolkit searches with all the characters typed one quickly after another, a run of one
    // same character too ("aa" finds the next entry beginning with "aa", not with "a").
    const QString search = goesOn ? search_ + key.text() : key.text();
    if (!anEntryBegins(searched, search)) {
        showRefusalTip(keyboard, tipText.arg(search));
        return true;
    }
    list_ = searched.view;
    search_ = search;
    sinceLastKey_.start();
    if (blank && qobject_cast<QComboBox*>(&keyboard) != nullptr) {
        // The closed list box would open on the blank: its search takes it instead, as it takes the
        // characters an input method commits, and chooses the entry found as a letter does.
        QInputMethodEvent typed;
        typed.setCommitString(key.text());
        QCoreApplication::sendEvent(&keyboard, &typed);
        return true;
    }
    return false;
}

} // namespace quendel
