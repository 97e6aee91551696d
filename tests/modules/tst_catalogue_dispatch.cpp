/*
 * Checks the module-type dispatch that prepares, lays out and fills the module editor for each
 * catalogue code. Each test builds an Editor, which primes program state with a code whose type is
 * its fifth and sixth characters. It then sends action words through SMISTA_AZIONE_GRAFICA to a
 * RecordingView. That view stores every call by index and answers queries from fields the test has
 * set. Layouts are compared as short strings built by describe, and stored rows are read back from
 * a fresh project after ModuleStore adds the module. Parameter writes go through
 * loadWorkingParameters and storeWorkingParameters around the write action.
 */
#include "common/state/program_state.h"
#include "modules/catalogue_dispatch.h"
#include "modules/module_editor_view.h"
#include "modules/module_type_catalogue.h"
#include "store/module_store.h"
#include "store/project_database.h"
#include "store/project_template.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "texts/interface_texts.h"

#include <QTest>

using namespace quendel;
using point_mode::Contact;

namespace {

// Records what the catalogue asks of the editor, and answers as the user left the controls.
class RecordingView final : public ModuleEditorView {
public:
    // Counts layouts, so a test can tell a refused type, which is never laid out, from one laid
    // out once.
    void showLayout(const EditorLayout& l) override { layout = l; ++layouts; }
    void setInputKinds(int input, const QList<InputKindChoice>& choices) override { kinds[input] = choices; }
    void setCardList(int event, const QStringList& list) override { cards[event] = list; }
    void setOutputContacts(int output, const QList<Contact>& list) override { contacts[output] = list; }
    void showOutputName(int output, const QString& name, bool isLinked) override {
        names[output] = name;
        linked[output] = isLinked;
    }
    void showOutputOption(int output, const OutputOptionShown& shown) override { options[output] = shown; }
    void showFlagName(int flag, const QString& name) override { flags[flag] = name; }
    void showParameters(const ParameterPanel& p) override { panel = p; }
    // The query methods return whatever the test put in entries, cards and kind, standing in for
    // what a user left in the controls.
    ParameterEntries parameterEntries() const override { return entries; }
    QStringList cardListEntries(int event) const override { return cards.value(event); }
    // Every input reports the same kind, whatever index is asked.
    QChar shownInputKind(int) const override { return kind; }

    int layouts = 0;
    EditorLayout layout;
    QMap<int, QList<InputKindChoice>> kinds;
    QMap<int, QStringList> cards;
    QMap<int, QList<Contact>> contacts;
    QMap<int, QString> names;
    QMap<int, bool> linked;
    QMap<int, OutputOptionShown> options;
    QMap<int, QString> flags;
    ParameterPanel panel;
    ParameterEntries entries;
    QChar kind;
};

// Holds the state, texts, dialog service and dispatch for one module code, with no database behind
// them.
struct Editor {
    explicit Editor(const QString& code) {
        state.interface.INDICE_TESTI = QStringLiteral("1");
        texts.setLanguage(Language::Italian);
        state.module.CODICE_MODULO = code;
        state.moduleEntry.TIPO_MODULO = code.mid(4, 2);
        state.modules.ULTIMO_PROGRESSIVO = 2;
    }
    // Each action word goes to the dispatch with the recording view as its target.
    void run(const QString& word) { dispatch.SMISTA_AZIONE_GRAFICA(word, view); }
    PointTable& table() { return state.module.TABELLA_PUNTI_MODULO; }

    ProgramState state;
    test::ScriptedDialogService dialogs;
    InterfaceTexts texts{state.interface};
    QStringList linkedNames;
    // A name counts as linked when it is in linkedNames; the lambda reads the list at each call,
    // so a test may fill it after construction.
    ModuleTypeDispatch dispatch{state, dialogs, texts, [this](const QString& name) { return linkedNames.contains(name); }};
    RecordingView view;
};

// A short picture of a layout: title entry, buttons, input and output captions with the controls
// they hide ("-k" kind list, "-v" values button, "-m" marker, "+c" card box, "-o" option list, "-p"
// picture, "!" name not editable).
QString describe(const EditorLayout& layout) {
    QStringList parts;
    // The title shows as its catalogue entry number, then the buttons as their enum values joined
    // by commas.
    parts << QStringLiteral("T%1").arg(layout.title.catalogueEntry());
    QStringList buttons;
    for (EditorButton b : layout.buttons) {
        buttons << QString::number(static_cast<int>(b));
    }
    parts << QStringLiteral("B") + buttons.join(u',');
    for (const InputPanelLayout& in : layout.inputs) {
        // A missing caption prints "?", then the suffixes follow, so "Sensore -m" is an input
        // whose marker is hidden and whose other controls show.
        parts << in.caption.value_or(QStringLiteral("?")) + (in.kindListShown ? "" : "-k") +
                     (in.valuesButtonShown ? "" : "-v") + (in.markerShown ? "" : "-m") + (in.cardBoxShown ? "+c" : "");
    }
    parts << QStringLiteral("|");
    for (const OutputPanelLayout& out : layout.outputs) {
        parts << out.caption.value_or(QStringLiteral("?")) + (out.optionListShown ? "" : "-o") +
                     (out.pictureShown ? "" : "-p") + (out.nameEditable ? "" : "!");
    }
    // Parts join with ";" and the "|" part separates inputs from outputs, so a layout with no
    // entry, buttons or points reads "T0;B;|".
    return parts.join(u';');
}

// A run of n "0" characters, the filler expected in the reserve columns.
QString zeros(int n) {
    return QString(n, u'0');
}

} // namespace

class TestCatalogueDispatch : public QObject {
    Q_OBJECT
private slots:
    void unsupportedTypesAreRefusedAtEveryCall_data();
    void unsupportedTypesAreRefusedAtEveryCall();
    void everyCodeStoresItsNewRows_data();
    void everyCodeStoresItsNewRows();
    void aRadioCodeModuleKeepsNoEarlierRows();
    void layouts_data();
    void layouts();
    void doorPhonePagesCaptionTheirPoints();
    void inputKindLists_data();
    void inputKindLists();
    void outputNamesOptionsAndFlags();
    void badgeReaderCardsGoThroughTheLists();
};

// Four codes the dispatch refuses; case matters, since "00014e" is refused while "00014E" is
// accepted below.
void TestCatalogueDispatch::unsupportedTypesAreRefusedAtEveryCall_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("lower case") << "00014e";
    QTest::newRow("serial output") << "00011E";
    QTest::newRow("radio element 33") << "000133";
    QTest::newRow("unknown") << "00013C";
}

void TestCatalogueDispatch::unsupportedTypesAreRefusedAtEveryCall() {
    QFETCH(QString, code);
    Editor editor(code);
    // Both calls are refused, so two dialogs show, the first with text 73 under "ATTENZIONE".
    // Meanwhile the view gets no layout and the table no rows.
    editor.run(actionPrepare);
    editor.run(actionLayout);
    QCOMPARE(editor.state.moduleEntry.TIPO_NON_SUPPORTATO, QStringLiteral("SI"));
    QCOMPARE(editor.dialogs.shown().size(), 2);
    QCOMPARE(editor.dialogs.shown().first().text, editor.texts.text(73));
    QVERIFY(editor.dialogs.shown().first().text.contains(QStringLiteral("Scaricare una versione aggiornata")));
    QCOMPARE(editor.dialogs.shown().first().title, QStringLiteral("ATTENZIONE"));
    QCOMPARE(editor.view.layouts, 0);
    QCOMPARE(editor.table().NUMERO_RIGHE_MODULO, 0);

    // A supported type goes through without a word.
    Editor supported(QStringLiteral("00014E"));
    supported.run(actionPrepare);
    // An unknown action word on a supported type shows nothing and leaves the unsupported flag
    // empty.
    supported.run(QStringLiteral("NON_UNA_PAROLA"));
    QVERIFY(supported.dialogs.shown().isEmpty());
    QVERIFY(supported.state.moduleEntry.TIPO_NON_SUPPORTATO.isEmpty());
}

void TestCatalogueDispatch::everyCodeStoresItsNewRows_data() {
    QTest::addColumn<QString>("type");
    // One data row per catalogue entry, named after its type code.
    for (const ModuleTypeEntry& entry : CATALOGO_TIPI_MODULO()) {
        QTest::newRow(qPrintable(entry.code)) << entry.code;
    }
}

void TestCatalogueDispatch::everyCodeStoresItsNewRows() {
    QFETCH(QString, type);
    // Every type here comes from the catalogue just listed, so the lookup is dereferenced
    // directly.
    const ModuleTypeEntry& entry = *findModuleType(type);
    test::TestFolder folder;
    const QString path = folder.filePath("Casa.MRB");
    createEmptyProject(path);
    ProjectDatabase database;
    database.open(path);

    // Four fixed characters then the two-character type, e.g. "0A0B" + "4E" gives "0A0B4E".
    const QString code = QStringLiteral("0A0B") + type;
    Editor editor(code);
    editor.run(actionPrepare);
    // Saves the rows the prepare action left in the state into the nick table of the opened
    // project.
    ModuleStore(database, editor.state).AGGIUNGI_MODULO();

    const QueryResult rows = database.query(
        "SELECT campo, numero_filo, nick_numerico, modo, tipologia, connesso, riserva2, riserva3 FROM nick "
        "WHERE codice = ? ORDER BY ID",
        {code});
    QCOMPARE(rows.count(), entry.rows);
    for (qsizetype i = 0; i < rows.count(); ++i) {
        const ResultRow row = rows.row(i);
        const int point = static_cast<int>(i) + 1;
        // Points 1 to 8 are inputs on wires 1 to 8; later points are outputs whose wire number
        // restarts, so point 9 is wire 1.
        const bool input = point <= 8;
        QCOMPARE(row.text("campo"), QString::number(point));
        QCOMPARE(row.text("numero_filo"), QString::number(input ? point : point - 8));
        QCOMPARE(row.text("nick_numerico"), QStringLiteral("3"));
        QCOMPARE(row.text("tipologia"), input ? QStringLiteral("INPUT") : entry.outputWord);
        QCOMPARE(row.text("modo").size(), 24);
        // Each modo holds 24 characters; its first letter is the catalogue's input kind for inputs
        // and "I" for outputs.
        QCOMPARE(row.text("modo").left(1), input ? entry.inputKind : QStringLiteral("I"));
        QCOMPARE(row.text("riserva2"), zeros(50));
        // Only point 1 holds 26 zeros in riserva3; every other point holds 50.
        QCOMPARE(row.text("riserva3"), point == 1 ? zeros(26) : zeros(50));
        // Type "26" marks every row with E and type "25" only its outputs, while type "1A" marks
        // only point 1 with G; every other row stays all dots.
        const bool emergencyMark = (type == u"26") || (type == u"25" && !input);
        const bool readerMark = type == u"1A" && point == 1;
        QCOMPARE(row.text("connesso"),
                 emergencyMark ? QStringLiteral(".E......") : readerMark ? QStringLiteral(".G......") : QStringLiteral("........"));
    }
}

void TestCatalogueDispatch::aRadioCodeModuleKeepsNoEarlierRows() {
    // A relay code prepared first, so the table holds rows before the type changes.
    Editor editor(QStringLiteral("000115"));
    editor.run(actionPrepare);
    QCOMPARE(editor.table().NUMERO_RIGHE_MODULO, 32);
    // The same editor state, now for a radio code: nothing of the relay module may remain to be saved.
    editor.state.module.CODICE_MODULO = QStringLiteral("000235");
    editor.state.moduleEntry.TIPO_MODULO = QStringLiteral("35");
    // Preparing again for radio type "35" must empty the 32 rows, and the layout then has no title
    // entry, buttons or points.
    editor.run(actionPrepare);
    QCOMPARE(editor.table().NUMERO_RIGHE_MODULO, 0);
    editor.run(actionLayout);
    QCOMPARE(describe(editor.view.layout), QStringLiteral("T0;B;|"));
}

void TestCatalogueDispatch::layouts_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("expected");
    // Each expected string is describe's picture of the layout for code "0001" plus the type; e.g.
    // "Uscita 1-o-p" is an output with neither option list nor picture.
    const QString relays12 = "Relè 1;Relè 2;Relè vituale 3;Relè vituale 4;Relè vituale 5;Relè vituale 6;"
                             "Relè vituale 7;Relè vituale 8";
    const QString relays4 = "Relè 1;Relè 2;Relè 3;Relè 4;Relè vituale 5;Relè vituale 6;Relè vituale 7;"
                            "Relè vituale 8";
    QTest::newRow("05") << "05" << "T337;B2,3,4;Ingresso 1;Ingresso 2;Ingresso 3;Ingresso 4;|;Uscita 1-o-p";
    QTest::newRow("1F") << "1F" << "T338;B2,3,4;Ingresso 1;Ingresso 2;Ingresso 3;Ingresso 4;|;Uscita 1-o-p";
    QTest::newRow("0D") << "0D" << "T337;B2,3,4;|;Uscita 1-o-p";
    QTest::newRow("24") << "24" << "T339;B2,3,4;|;Uscita 1-o;Uscita 2-o";
    QTest::newRow("12") << "12" << "T340;B2,3,4,5,7;Ingresso 1;Ingresso 2;Ingresso 3;|;" + relays12;
    QTest::newRow("49") << "49" << "T340;B2,3,4,5;Ingresso 1;Ingresso 2;Ingresso 3;|;" + relays12;
    QTest::newRow("25") << "25" << "T109;B2,3,4,5,7;Ingresso 1;Ingresso 2;Ingresso 3;Ingresso 4;|;" + relays4;
    QTest::newRow("48") << "48" << "T109;B2,3,4,5;Ingresso 1;Ingresso 2;Ingresso 3;Ingresso 4;|;" + relays4;
    QTest::newRow("0B") << "0B"
                        << "T111;B2,3,4;Ingresso 1;Ingresso 2;Ingresso 3;Ingresso 4;Ingresso 5;Ingresso 6;|;"
                           "Led 1-o-p;Led 2-o-p;Led 3-o-p;Led 4-o-p;Led 5-o-p;Led 6-o-p;Segna-passo -o-p;Notte  -o-p";
    QTest::newRow("26") << "26"
                        << "T334;B2,3,4;Ingresso 1;Ingresso 2;Ingresso 3;Ingresso 4;|;Uscita 1-o;Uscita 2-o;"
                           "Uscita 3-o;Virtuale 5;Virtuale 6;Virtuale 7;Virtuale 8";
    QTest::newRow("53") << "53" << "T334;B2,3,4;Ingresso 1;Ingresso 2;Ingresso 3;Ingresso 4;|;Uscita 1-o-p;"
                                   "Uscita 2-o-p;Uscita 3-o-p";
    QTest::newRow("47") << "47" << "T110;B2,3,4;Ingresso 1;Ingresso 2;Ingresso 3;Ingresso 4;Ingresso 5;Ingresso 6;|";
    QTest::newRow("50") << "50" << "T175;B2,3,4;Sensore -m;|";
    QTest::newRow("19") << "19" << "T176;B2,3,4;Sensore -m;|";
    QTest::newRow("4A") << "4A"
                        << "T0;B2,3,4;Ingresso 1-m;Ingresso 2-m;Ingresso 3-m;Ingresso 4-m;|;"
                           "Canale trasmissione 1-o-p;Canale trasmissione 2-o-p;Canale trasmissione 3-o-p;"
                           "Canale trasmissione 4-o-p;Canale trasmissione 5-o-p;Canale trasmissione 6-o-p;"
                           "Canale trasmissione 7-o-p;Canale trasmissione 8-o-p";
    QTest::newRow("34") << "34" << "T177;B2,3,4;Pulsante 1-k-v-m;Pulsante 2-k-v-m;Pulsante 3-k-v-m;|";
    QTest::newRow("1A") << "1A"
                        << "T113;B2,3,4;Evento lettura 1-v-m+c;Evento lettura 2-v-m+c;Evento lettura 3-v-m+c;"
                           "Evento lettura 4-v-m+c;Evento lettura 5-v-m+c;Evento lettura 6-v-m+c;"
                           "Evento lettura 7-v-m+c;Evento lettura 8-v-m+c;|;Relè 1-o-p!;Relè vituale 2-o-p;"
                           "Relè vituale 3-o-p;Relè vituale 4-o-p;Relè vituale 5-o-p;Relè vituale 6-o-p;"
                           "Relè vituale 7-o-p;Relè vituale 8-o-p";
}

void TestCatalogueDispatch::layouts() {
    QFETCH(QString, type);
    QFETCH(QString, expected);
    Editor editor(QStringLiteral("0001") + type);
    editor.run(actionLayout);
    QCOMPARE(describe(editor.view.layout), expected);

    const EditorLayout& layout = editor.view.layout;
    // Fields that describe does not print are checked for a few types: a title text, the
    // radio-receiver choice, and background visibility and heights.
    if (type == u"4A") {
        QCOMPARE(layout.title.resolve(editor.texts), QStringLiteral("RADIO RX  TX"));
    }
    if (type == u"34") {
        QVERIFY(layout.radioReceiverChoiceShown);
        QVERIFY(!layout.outputBackgroundShown);
    }
    if (type == u"24") {
        QVERIFY(!layout.inputBackgroundShown);
        QCOMPARE(layout.outputBackgroundHeight, 1700);
    }
    if (type == u"12" || type == u"15") {
        QCOMPARE(layout.inputBackgroundHeight, type == u"12" ? 1900 : 2450);
    }
}

void TestCatalogueDispatch::doorPhonePagesCaptionTheirPoints() {
    struct Case {
        const char* page;
        int point;
        bool input;
        const char* caption;
    };
    // Each page code "FFFn23" numbers its points on from the previous page: input 8 of page 1 is
    // icon 16 and input 1 of page 2 is icon 17.
    const Case cases[] = {
        {"FFF023", 1, true, "Icona n° 1"},
        {"FFF123", 8, true, "Icona n° 16"},
        {"FFF223", 1, true, "Icona n° 17"},
        {"FFF323", 5, true, "Cronotermostato n° 205"},
        {"FFF323", 6, true, "Timer n° 51"},
        {"FFF023", 8, false, "Evento 108 sul videocitofono"},
        {"FFF123", 1, false, "Evento 109 sul videocitofono"},
        {"FFF223", 3, false, "Evento 119 sul videocitofono"},
        {"FFF223", 4, false, "Evento prioritario 250 sul videocitofono"},
        {"FFF323", 2, false, "Analogico152 sul videocitofono"},
    };
    for (const Case& c : cases) {
        // editorLayout takes the type and the full module code, so the page in the code decides
        // the captions.
        const EditorLayout layout = editorLayout(QStringLiteral("23"), QString::fromLatin1(c.page));
        const std::optional<QString> caption =
            c.input ? layout.inputs.at(c.point - 1).caption : layout.outputs.at(c.point - 1).caption;
        QCOMPARE(caption.value_or(QString()), QString::fromUtf8(c.caption));
    }
    const EditorLayout last = editorLayout(QStringLiteral("23"), QStringLiteral("FFF323"));
    // The last page has only two outputs and only the Delete button.
    QCOMPARE(last.outputs.size(), 2);
    QCOMPARE(last.buttons, QList<EditorButton>{EditorButton::Delete});
    // A code that is no page leaves the captions as they were.
    const EditorLayout other = editorLayout(QStringLiteral("23"), QStringLiteral("123423"));
    QVERIFY(!other.inputs.first().caption.has_value());
    QCOMPARE(other.outputs.size(), 8);
}

void TestCatalogueDispatch::inputKindLists_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("letters");
    // Each letter is one kind, in list order; types 15 and 47 add F for the limit switch, while 25
    // and 14 do not.
    QTest::newRow("25 without limit switch") << "25" << "PpTVIiANBb";
    QTest::newRow("15 with limit switch") << "15" << "PpTVIiANBbF";
    QTest::newRow("47 with limit switch") << "47" << "PpTVIiANBbF";
    QTest::newRow("14 without") << "14" << "PpTVIiANBb";
    QTest::newRow("light sensor") << "19" << "LMK";
    QTest::newRow("temperature probe") << "50" << "JWX";
    QTest::newRow("radio command") << "34" << "R";
    QTest::newRow("door-phone") << "23" << "vz";
    QTest::newRow("radio code has no lists") << "35" << "";
}

void TestCatalogueDispatch::inputKindLists() {
    QFETCH(QString, type);
    QFETCH(QString, letters);
    Editor editor(QStringLiteral("0001") + type);
    editor.run(actionInputKinds);
    editor.run(actionInputKinds); // a second call replaces, never adds
    if (letters.isEmpty()) {
        QVERIFY(editor.view.kinds.isEmpty());
        return;
    }
    // Eight inputs each get a list, all with the same letters for the type.
    QCOMPARE(editor.view.kinds.size(), 8);
    for (const QList<InputKindChoice>& list : editor.view.kinds) {
        QString got;
        for (const InputKindChoice& choice : list) {
            got += choice.letter;
            // Each choice's item data is its letter's code point, e.g. 'P' gives 80.
            QCOMPARE(choice.itemData(), static_cast<int>(choice.letter.unicode()));
        }
        QCOMPARE(got, letters);
    }
    // Key 1 is input 1, so this is the first choice of the first input.
    const InputKindChoice first = editor.view.kinds.value(1).first();
    if (type == u"25") {
        QCOMPARE(first.caption.resolve(editor.texts), QStringLiteral("Pulsante "));
    }
    if (type == u"34") {
        QCOMPARE(first.caption.resolve(editor.texts), QStringLiteral("Pulsante radio"));
    }
}

void TestCatalogueDispatch::outputNamesOptionsAndFlags() {
    Editor editor(QStringLiteral("000149"));
    editor.run(actionPrepare);
    PointTable& t = editor.table();
    t.PUNTO_NICK[9] = QStringLiteral("Luce ");
    t.PUNTO_MODO[9] = QStringLiteral("II000000100000000000000");
    t.PUNTO_NICK[10] = QStringLiteral("Porta ");
    // The empty string is in the linked list on purpose, so output 3's empty name would read as
    // linked if the dispatch asked about it.
    editor.linkedNames = {QStringLiteral("Porta "), QString()};
    editor.run(actionOutputNames);
    // Type "49" offers only "N.A.": a normally closed output selects nothing but is still marked.
    QCOMPARE(editor.view.contacts.value(1), QList<Contact>{Contact::NormallyOpen});
    // OutputOptionShown pairs the selected contact with whether conditions are marked: output 1
    // selects none but is marked, and output 3 selects normally open, unmarked.
    QCOMPARE(editor.view.options.value(1), (OutputOptionShown{std::nullopt, true}));
    QCOMPARE(editor.view.options.value(3), (OutputOptionShown{Contact::NormallyOpen, false}));
    QCOMPARE(editor.view.names.value(1), QStringLiteral("Luce "));
    QVERIFY(!editor.view.linked.value(1));
    QVERIFY(editor.view.linked.value(2));
    QVERIFY(!editor.view.linked.value(3)); // an empty name is never linked
    QVERIFY(editor.view.flags.isEmpty());

    Editor relays(QStringLiteral("000211"));
    relays.run(actionPrepare);
    // Point 32 of the 32-row relay module is flag 16, so the flags are points 17 to 32.
    relays.table().PUNTO_NICK[32] = QStringLiteral("Ultimo flag ");
    relays.run(actionOutputNames);
    QCOMPARE(relays.view.flags.size(), 16);
    QCOMPARE(relays.view.flags.value(16), QStringLiteral("Ultimo flag "));
    // Each output offers its own contacts: output 2 adds normally closed, output 4 has normally
    // open only, and output 5 adds dimmer.
    QCOMPARE(relays.view.contacts.value(2), (QList<Contact>{Contact::NormallyOpen, Contact::NormallyClosed}));
    QCOMPARE(relays.view.contacts.value(4), QList<Contact>{Contact::NormallyOpen});
    QCOMPARE(relays.view.contacts.value(5), (QList<Contact>{Contact::NormallyOpen, Contact::Dimmer}));
    // The new relays 1 and 2 interlock each other: both marked.
    QVERIFY(relays.view.options.value(1).conditionsMarked && relays.view.options.value(2).conditionsMarked);

    // Outputs that the editor does not show are not named: light sensor; probes have no outputs.
    for (const char* code : {"000119", "000150"}) {
        Editor none{QString::fromLatin1(code)};
        none.run(actionPrepare);
        none.run(actionOutputNames);
        QVERIFY(none.view.names.isEmpty() && none.view.contacts.isEmpty());
    }
}

void TestCatalogueDispatch::badgeReaderCardsGoThroughTheLists() {
    Editor editor(QStringLiteral("00011A"));
    editor.run(actionPrepare);
    PointTable& t = editor.table();
    // Card data is cut into 6-character pieces, the last shorter when the data is, so 9 characters
    // give "A1B2C3" and "D4E".
    t.PUNTO_DATI_AGGIUNTIVI[2] = QStringLiteral("A1B2C3D4E5F6");
    t.PUNTO_DATI_AGGIUNTIVI[3] = QStringLiteral("A1B2C3D4E");
    editor.run(actionInputKinds);
    // All eight events get a list, left empty where the point holds no data.
    QCOMPARE(editor.view.cards.size(), 8);
    QCOMPARE(editor.view.cards.value(1), QStringList());
    QCOMPARE(editor.view.cards.value(2), (QStringList{"A1B2C3", "D4E5F6"}));
    QCOMPARE(editor.view.cards.value(3), (QStringList{"A1B2C3", "D4E"}));

    // What the lists hold is stored by DEFOULT_write, the heading and short pieces left out.
    editor.view.cards[2].prepend(QStringLiteral("Elenco card inserite"));
    editor.view.cards[5] = QStringList{QStringLiteral("Elenco card inserite"), QStringLiteral("00FF00")};
    editor.view.entries.boxes[0] = QStringLiteral("12");
    editor.view.entries.selected = PanelChoice::Option2;
    // Working parameters are loaded before the write and stored after it, so the written values
    // reach the point table read below.
    loadWorkingParameters(editor.state);
    editor.run(actionWriteParameters);
    storeWorkingParameters(editor.state);
    QCOMPARE(t.PUNTO_DATI_AGGIUNTIVI[2], QStringLiteral("A1B2C3D4E5F6"));
    QCOMPARE(t.PUNTO_DATI_AGGIUNTIVI[3], QStringLiteral("A1B2C3"));
    QCOMPARE(t.PUNTO_DATI_AGGIUNTIVI[5], QStringLiteral("00FF00"));
    QCOMPARE(t.PUNTO_CONNESSO[1], QStringLiteral(".I......"));
    QCOMPARE(t.PUNTO_RISERVA3[1], zeros(8) + QStringLiteral("012") + zeros(15));
}

// Runs with no GUI application, since the only view here is the recording one.
QTEST_GUILESS_MAIN(TestCatalogueDispatch)
#include "tst_catalogue_dispatch.moc"
