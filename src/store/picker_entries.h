#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace quendel {

// The entries of a picker that may list thousands of points: each a text and a key. The texts are
// kept as their UTF-8 bytes end to end and become strings only when they are shown, so listing a
// large project makes no string per row.
class PickerEntries {
public:
    void append(QByteArrayView utf8Text, qint64 key);
    void append(const QString& text, qint64 key) { append(QByteArrayView(text.toUtf8()), key); }

    qsizetype size() const { return keys_.size(); }
    bool isEmpty() const { return keys_.isEmpty(); }
    QString text(qsizetype index) const;
    qint64 key(qsizetype index) const { return keys_.at(index); }

private:
    QByteArray bytes_;
    QList<qsizetype> ends_; // where each entry's bytes end in bytes_
    QList<qint64> keys_;
};

// A list model over picker entries, for a combo box: the text as the display role (a group
// header, key 0, without its centring blanks and centred), the key as Qt::UserRole. Each text is made when the view asks for it.
class PickerEntriesModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Shows `entries` in place of the ones shown so far.
    void reset(PickerEntries entries);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    PickerEntries entries_;
};

} // namespace quendel
