#pragma once

#include "common/ui/full_screen.h"
#include "modules/group_events_session.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace quendel {

struct DisplayState;
struct PointTable;

// The group-events dialog ASSOCIA, modal over the module editor. Relay modules choose, group by
// group, the outputs that take part, the relays that react, the condition and the group's name
// (panel Frame6); the other types tick the relay outputs of their group events (panel Frame11).
// It writes the point table only; the module editor's save takes it to the project.
class ASSOCIA final : public QDialog {
    Q_OBJECT

public:
    ASSOCIA(PointTable& table, const QString& type, const GroupEventsSession::OutputNames& outputNames,
            QWidget* parent = nullptr);
    ~ASSOCIA() override;

    GroupEventsSession& session() { return session_; }
    // In full-screen mode the dialog is maximised and scaled when it first becomes active.
    void followFullScreen(const DisplayState& display) { display_ = &display; }

    // The confirm: the group shown (or the list's ticks) is stored and the dialog closes.
    void confirm();

protected:
    void changeEvent(QEvent* event) override;

private:
    void PREPARA_GRUPPI_RELE();
    void PREPARA_ELENCO_USCITE();
    void Option5_Click(int group);
    void showGroup();

    GroupEventsSession session_;
    bool showing_ = false;
    const DisplayState* display_ = nullptr;
    FullScreenOnce fullScreen_;

    QFrame* frame6_ = nullptr;
    std::array<QCheckBox*, 49> check2_{};
    std::array<QCheckBox*, 17> check3_{};
    std::array<QRadioButton*, 2> option3_{};
    std::array<QRadioButton*, 4> option5_{};
    QFrame* line4_ = nullptr;
    QFrame* line5_ = nullptr;
    QLineEdit* text5_ = nullptr;
    QFrame* frame11_ = nullptr;
    std::array<QCheckBox*, 9> check1_{};
};

} // namespace quendel
