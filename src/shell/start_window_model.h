#pragma once

#include <QObject>
#include <QString>

namespace quendel {

class BusTestRequests;
class DialogService;
class InterfaceTexts;
class Navigator;
class ProgramFolder;
class ProjectDatabase;
class SerialPortControl;
struct ProgramState;

// What the start window works with.
struct StartWindowServices {
    ProgramState& state;
    InterfaceTexts& texts;
    const ProgramFolder& folder;
    DialogService& dialogs;
    Navigator& navigator;
    // The line: whether it is open, and going off line.
    SerialPortControl& port;
    // The service tests of the window's test controls.
    BusTestRequests& busTests;
    // The project's file: the start window is shown with no project open.
    ProjectDatabase& database;
};

// The behaviour of the start window, without its widgets: what each click and pointer move does to
// the program's state, and what the window shows as a result. The window forwards its events here
// and redraws itself on changed().
class StartWindowModel final : public QObject {
    Q_OBJECT
public:
    // The entries of the menu.
    enum MenuEntry { OpenProject = 0, NewProject = 1, Connection = 2, Exit = 3 };
    // The colour of the status text.
    enum class StatusColour { Plain, Yellow, Green };

    static constexpr int noHighlight = -1;

    explicit StartWindowModel(StartWindowServices services, QObject* parent = nullptr);

    // The window's load: lets go of the project left for it, sets the run's defaults, takes the
    // captions, reads the port-search marker and warns about a search that did not finish.
    void load();

    void menuClicked(int entry);
    void levelClicked(int index);
    void languageClicked(int index);
    void helpMarkerClicked();
    // The full-screen choice, with the size of the maximised window in twips: full screen goes on
    // with the factors that size gives.
    void fullScreenChosen(double widthTwips, double heightTwips);
    // The same entry once full screen is on: the program's windows take their design size again.
    void fullScreenLeft();

    // The line went on or off line elsewhere (a device that went away): the status and the connect
    // entry follow the bus state.
    void lineStatusChanged();

    void pointerOverMenu(int entry);
    void pointerOverLevel(int index);
    void pointerOverBackground();

    // What the window shows.
    const QString& openCaption() const { return openCaption_; }       // Label1
    const QString& newCaption() const { return newCaption_; }         // Label2
    const QString& connectCaption() const { return connectCaption_; } // Label9
    const QString& exitCaption() const { return exitCaption_; }       // Label3
    const QString& levelCaption() const { return levelCaption_; }     // Label7
    const QString& helpText() const { return helpText_; }             // Label10
    // Label8, in the language of the moment: it stays when a language is chosen.
    QString subtitle() const;
    const QString& statusText() const { return statusText_; }         // label22
    StatusColour statusColour() const { return statusColour_; }
    bool helpShown() const { return helpShown_; }                 // Frame1, Shape1 yellow
    bool fullScreenOn() const; // Label11 switches it off rather than on
    // The menu entry whose highlighted picture shows, or noHighlight.
    int highlightedMenu() const { return highlightedMenu_; }
    qint32 level() const;

    static const QString connectText;
    static const QString disconnectText;
    static const QString markerWarningTitle;

signals:
    void changed();
    // The window must unload: the program has moved on to another window.
    void unloadRequested();

private:
    // The captions and the resting help text in the language of the moment.
    void readCaptions();
    void connectOrDisconnect();
    void openProject();

    StartWindowServices services_;
    QString openCaption_;
    QString newCaption_;
    QString connectCaption_;
    QString exitCaption_;
    QString levelCaption_;
    QString helpText_;
    QString statusText_;
    StatusColour statusColour_ = StatusColour::Plain;
    bool helpShown_ = false;
    int highlightedMenu_ = noHighlight;
};

} // namespace quendel
