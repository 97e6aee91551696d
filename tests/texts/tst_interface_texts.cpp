/*
 * Tests the built-in text catalogue and the InterfaceTexts reader that serves its entries. The
 * tests check which entries each language has, fixed texts whose form differs by language, falling
 * back to the Italian text for missing or empty entries, the language code written into the shared
 * InterfaceState, reads through the INDICE_TESTI slot, refusal of malformed catalogue JSON, and
 * the program's own texts. A Fixture builds the state and the reader, and its choose() calls
 * setLanguage once per listed language, in order. A data row's language list is therefore the
 * sequence of choices a run makes, and the expected text depends on that order.
 */
#include "common/state/interface_state.h"
#include "texts/catalogue_data.h"
#include "texts/interface_texts.h"

#include <QTest>

using namespace quendel;

// Needed so that QTest::addColumn<Language> and QFETCH can carry the enum in data rows.
Q_DECLARE_METATYPE(Language)

namespace {

using Languages = QList<Language>;

// Every entry the catalogue lists.
QList<int> listedEntries() {
    // Kept in ascending order because it is compared with QMap::keys(), which come out ascending;
    // the comparison is of ordered lists. The gaps, such as 7, are entries no language has;
    // reading 7 is expected to give an empty text.
    return {1,   2,   3,   4,   5,   6,   8,   9,   12,  13,  14,  15,  16,  17,  18,  19,  20,  21,  22,
            23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  34,  35,  37,  38,  39,  40,  41,  42,  43,
            44,  45,  46,  48,  49,  50,  52,  53,  54,  55,  57,  58,  59,  62,  63,  64,  65,  66,  67,
            68,  69,  70,  71,  72,  73,  77,  78,  79,  80,  81,  82,  83,  84,  90,  92,  93,  94,  95,
            96,  97,  98,  99,  100, 101, 102, 103, 104, 109, 110, 111, 112, 113, 114, 116, 118, 123, 124,
            127, 128, 129, 130, 131, 132, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148,
            150, 151, 153, 155, 156, 157, 158, 159, 160, 163, 165, 166, 167, 168, 169, 171, 173, 175, 176,
            177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195,
            196, 197, 198, 199, 200, 201, 204, 205, 206, 207, 208, 209, 211, 215, 216, 217, 218, 219, 221,
            223, 224, 225, 226, 227, 228, 229, 230, 233, 236, 237, 239, 240, 242, 243, 244, 251, 252, 256,
            265, 266, 267, 268, 269, 270, 271, 272, 273, 275, 276, 277, 278, 279, 280, 281, 282, 283, 284,
            285, 286, 287, 288, 292, 296, 297, 298, 301, 302, 303, 304, 305, 306, 309, 310, 311, 312, 313,
            314, 316, 317, 320, 321, 322, 323, 324, 325, 326, 327, 329, 332, 334, 337, 338, 339, 340, 343,
            344, 373, 374, 376, 377, 378, 381, 382, 383, 384, 386};
}

// Both ends are included: range(185, 191) gives the seven numbers 185 to 191. When first is
// greater than last the list is empty.
QList<int> range(int first, int last) {
    QList<int> numbers;
    for (int n = first; n <= last; ++n) {
        numbers.append(n);
    }
    return numbers;
}

// A catalogue ready for reading, as the start window leaves it.
struct Fixture {
    // LINGUA is empty because no language has been chosen yet. INDICE_TESTI names the slot that
    // setLanguage writes into and text reads from.
    InterfaceState state{.LINGUA = {}, .INDICE_TESTI = QStringLiteral("1")};
    // Declared after state because members are built in declaration order. The tests change state
    // after construction and expect the reader to see those changes.
    InterfaceTexts texts{state};

    // Returns the fixture itself so that a call can run straight on to .texts.text(entry). With
    // {Italian, French}, French is the language left chosen.
    Fixture& choose(const Languages& languages) {
        for (Language language : languages) {
            texts.setLanguage(language);
        }
        return *this;
    }
};

} // namespace

class TestInterfaceTexts : public QObject {
    Q_OBJECT
private slots:
    void eachLanguageHasTheListedEntriesBarItsGaps_data();
    void eachLanguageHasTheListedEntriesBarItsGaps();
    void textsThatDifferInFormBetweenLanguages();
    void missingOrEmptyEntriesShowTheItalianText_data();
    void missingOrEmptyEntriesShowTheItalianText();
    void choosingALanguageSetsItsCodeAndItsCaptions();
    void choosingTheSameLanguageAgainChangesNothing();
    void nothingIsReadBeforeALanguageIsChosenOrOutsideTheCatalogue();
    void badCatalogueFilesAreRefused_data();
    void badCatalogueFilesAreRefused();
    void ownTextsFollowTheChosenLanguage();
};

// Each row gives the entries the language lacks from the listed ones. For example, Spanish lacks
// 113, 185 to 191 and 230.
void TestInterfaceTexts::eachLanguageHasTheListedEntriesBarItsGaps_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QList<int>>("lacks");
    QTest::newRow("Italian") << Language::Italian << QList<int>{230};
    QTest::newRow("Spanish") << Language::Spanish << QList<int>{113} + range(185, 191) + QList<int>{230};
    QTest::newRow("French") << Language::French
                            << QList<int>{112, 113, 132} + range(158, 160) + QList<int>{173, 176} +
                                   range(185, 191) + QList<int>{251, 252, 282} + range(337, 340) +
                                   QList<int>{373, 374};
    QTest::newRow("German") << Language::German << QList<int>{113} + range(185, 191) + QList<int>{230};
}

void TestInterfaceTexts::eachLanguageHasTheListedEntriesBarItsGaps() {
    QFETCH(Language, language);
    QFETCH(QList<int>, lacks);
    const CatalogueData data = CatalogueData::builtIn();
    const QMap<int, QString>& entries = data.entries(language);
    // The expected keys are the listed entries minus those lacks, still in ascending order.
    QList<int> expected;
    for (int entry : listedEntries()) {
        if (!lacks.contains(entry)) {
            expected.append(entry);
        }
    }
    QCOMPARE(entries.keys(), expected);
    // Only the one entry that every other language leaves empty may be empty.
    for (auto text = entries.begin(); text != entries.end(); ++text) {
        // Entry 165 is skipped: the next test expects it to be present but empty in Spanish,
        // French and German.
        if (text.key() != 165) {
            QVERIFY2(!text.value().isEmpty(), qPrintable(QString::number(text.key())));
        }
    }
}

// Exact strings, including the \r\n line breaks and trailing spaces, which must be stored as
// written.
void TestInterfaceTexts::textsThatDifferInFormBetweenLanguages() {
    const CatalogueData data = CatalogueData::builtIn();
    const auto text = [&](Language language, int entry) { return data.entries(language).value(entry); };
    QCOMPARE(text(Language::French, 230),
             QString("La fonction et l’utilisateur sont identiques\r\nAction annulée"));
    QCOMPARE(text(Language::Italian, 165), QString("Assegnare prima un nick-name"));
    for (Language language : {Language::Spanish, Language::French, Language::German}) {
        // value() gives an empty string both for a missing key and for an empty text, so
        // contains() is what shows that 165 is present.
        QVERIFY(data.entries(language).contains(165));
        QCOMPARE(text(language, 165), QString());
    }
    for (Language language : {Language::Italian, Language::Spanish, Language::French}) {
        QCOMPARE(text(language, 130), QString("N.A."));
        QCOMPARE(text(language, 131), QString("N.C."));
    }
    QCOMPARE(text(Language::German, 130), QString("Schließer"));
    QCOMPARE(text(Language::German, 131), QString("Öffner"));
    for (Language language : {Language::Italian, Language::Spanish, Language::German}) {
        QCOMPARE(text(language, 101), QString("OFF_LINE "));
    }
    QCOMPARE(text(Language::French, 101), QString("Déconnecté "));
    QCOMPARE(
        text(Language::Italian, 12),
        QString(
            "FINESTRA DI AIUTO\r\nPer attivare o disattivare questa finestra di aiuto\r\nfare click con il "
            "mouse sulla  i : \r\nQuando la    'i'    è gialla la finestra è attiva "));
}

// Each row gives the languages chosen in order, an entry, and what the reader must show. When the
// last chosen language lacks the entry or holds it empty, the Italian text is expected. For
// example, French lacks 132, so the result is "VARIATORE".
void TestInterfaceTexts::missingOrEmptyEntriesShowTheItalianText_data() {
    const CatalogueData data = CatalogueData::builtIn();
    const auto text = [&](Language language, int entry) { return data.entries(language).value(entry); };
    const QString nickName("Assegnare prima un nick-name");
    QTest::addColumn<Languages>("chosen");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("expected");
    using L = Language;
    QTest::newRow("French lacks 132") << Languages{L::Italian, L::French} << 132 << QString("VARIATORE");
    QTest::newRow("French lacks 113") << Languages{L::Italian, L::French} << 113 << QString("MODULO LETTORE DI BADGE");
    QTest::newRow("kind after Spanish then French")
        << Languages{L::Italian, L::Spanish, L::French} << 132 << QString("VARIATORE");
    QTest::newRow("title after Spanish then French")
        << Languages{L::Italian, L::Spanish, L::French} << 340 << text(L::Italian, 340);
    QTest::newRow("Spanish gap 186 after German") << Languages{L::Italian, L::German, L::Spanish} << 186
                                                  << text(L::Italian, 186);
    QTest::newRow("165 in Spanish") << Languages{L::Italian, L::Spanish} << 165 << nickName;
    QTest::newRow("165 in French") << Languages{L::Italian, L::French} << 165 << nickName;
    QTest::newRow("165 in German") << Languages{L::Italian, L::German} << 165 << nickName;
    // An entry only one language has is never shown in another.
    QTest::newRow("230 in French") << Languages{L::Italian, L::French} << 230 << text(L::French, 230);
    // Italian also lacks 230, so after French then German nothing is shown. French's text is not
    // carried over from the earlier choice.
    QTest::newRow("230 not kept by German") << Languages{L::Italian, L::French, L::German} << 230 << QString();
    QTest::newRow("230 not kept by Italian") << Languages{L::Italian, L::French, L::Italian} << 230 << QString();
    // The later choice's own text replaces the earlier one: Spanish has "OFF_LINE ", so French's
    // "Déconnecté " is gone.
    QTest::newRow("French 101 replaced by Spanish")
        << Languages{L::Italian, L::French, L::Spanish} << 101 << QString("OFF_LINE ");
    QTest::newRow("German 130 replaced by French")
        << Languages{L::Italian, L::German, L::French} << 130 << QString("N.A.");
}

void TestInterfaceTexts::missingOrEmptyEntriesShowTheItalianText() {
    QFETCH(Languages, chosen);
    QFETCH(int, entry);
    QFETCH(QString, expected);
    // A fresh fixture for each row, so no choice from an earlier row reaches this one.
    Fixture fixture;
    QCOMPARE(fixture.choose(chosen).texts.text(entry), expected);
}

void TestInterfaceTexts::choosingALanguageSetsItsCodeAndItsCaptions() {
    Fixture fixture;
    fixture.choose({Language::Italian});
    QCOMPARE(fixture.state.LINGUA, QString("ITA"));
    QCOMPARE(fixture.texts.text(13), QString("Apri progetto "));

    const CatalogueData data = CatalogueData::builtIn();
    // Each language in turn, starting from Italian. LINGUA must equal languageCode for the last
    // choice, and the sampled entries must match the catalogue's own text for that language.
    for (Language language : allLanguages) {
        fixture.choose({language});
        QCOMPARE(fixture.state.LINGUA, languageCode(language));
        for (int entry : {13, 14, 15, 16, 38, 12}) {
            QCOMPARE(fixture.texts.text(entry), data.entries(language).value(entry));
        }
    }
}

void TestInterfaceTexts::choosingTheSameLanguageAgainChangesNothing() {
    Fixture fixture;
    fixture.choose({Language::Italian, Language::French});
    QStringList before;
    // Reads from 0 to lastEntry + 1 so that the empty results just outside the catalogue are
    // compared too. Choosing French again must leave every text, fallbacks included, exactly as it
    // was.
    for (int entry = 0; entry <= CatalogueData::lastEntry + 1; ++entry) {
        before.append(fixture.texts.text(entry));
    }
    fixture.choose({Language::French});
    for (int entry = 0; entry <= CatalogueData::lastEntry + 1; ++entry) {
        QCOMPARE(fixture.texts.text(entry), before[entry]);
    }
}

void TestInterfaceTexts::nothingIsReadBeforeALanguageIsChosenOrOutsideTheCatalogue() {
    InterfaceState state;
    // No slot is named and no language is chosen, so reads give empty text and LINGUA stays empty.
    InterfaceTexts texts(state, CatalogueData::builtIn());
    QCOMPARE(texts.text(13), QString());
    QCOMPARE(state.LINGUA, QString());

    state.INDICE_TESTI = "1";
    texts.setLanguage(Language::Italian);
    QCOMPARE(texts.text(13), QString("Apri progetto "));
    // Entries 0 and 387 lie outside the catalogue: the file tests below refuse them, so entries
    // run from 1 to 386.
    QCOMPARE(texts.text(0), QString());
    QCOMPARE(texts.text(387), QString());
    QCOMPARE(texts.text(7), QString());

    // Another slot holds nothing of what was written into slot 1.
    state.INDICE_TESTI = "2";
    QCOMPARE(texts.text(13), QString());
    // Returning to slot 1 gives back its text, so reading the empty slot 2 did not clear slot 1.
    state.INDICE_TESTI = "1";
    QCOMPARE(texts.text(13), QString("Apri progetto "));
}

// Each row is one malformed document: the JSON does not parse, "entries" is missing, an entry key
// is out of range or not a number, a language code is unknown, or a value has the wrong type.
void TestInterfaceTexts::badCatalogueFilesAreRefused_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("not JSON") << QByteArray("{\"entries\": {");
    QTest::newRow("no entries") << QByteArray("{\"texts\": {}}");
    QTest::newRow("entry 0") << QByteArray(R"({"entries": {"0": {"ITA": "x"}}})");
    QTest::newRow("entry 387") << QByteArray(R"({"entries": {"387": {"ITA": "x"}}})");
    QTest::newRow("entry not a number") << QByteArray(R"({"entries": {"1a": {"ITA": "x"}}})");
    QTest::newRow("unknown language") << QByteArray(R"({"entries": {"1": {"ENG": "x"}}})");
    QTest::newRow("text not a string") << QByteArray(R"({"entries": {"1": {"ITA": 5}}})");
    QTest::newRow("entry not an object") << QByteArray(R"({"entries": {"1": "x"}})");
}

void TestInterfaceTexts::badCatalogueFilesAreRefused() {
    QFETCH(QByteArray, json);
    // fromJson must throw CatalogueFormatError for each row rather than return a partial
    // catalogue.
    QVERIFY_THROWS_EXCEPTION(CatalogueFormatError, CatalogueData::fromJson(json));
}

void TestInterfaceTexts::ownTextsFollowTheChosenLanguage() {
    Fixture fixture;
    // Before any language, and for a code that names none, the Italian text.
    QCOMPARE(fixture.texts.text(OwnText::AddDevice), QString("Aggiungi"));
    // A code that names no language falls back to Italian, as it does before any choice.
    fixture.state.LINGUA = "ENG";
    QCOMPARE(fixture.texts.text(OwnText::AddDevice), QString("Aggiungi"));

    const QList<QPair<Language, QString>> expected{{Language::Italian, "LEGGI"},
                                                   {Language::Spanish, "LEER"},
                                                   {Language::French, "LIRE"},
                                                   {Language::German, "LESEN"}};
    for (const auto& [language, caption] : expected) {
        fixture.choose({language});
        QCOMPARE(fixture.texts.text(OwnText::ReadRegister), caption);
    }

    // Every text has its four languages, each keeping the placeholders of the Italian one.
    for (int id = 0; id <= static_cast<int>(lastOwnText); ++id) {
        const auto text = static_cast<OwnText>(id);
        // For each own text and each placeholder, every translation must be non-empty and hold the
        // placeholder exactly when the Italian text does. If the Italian text has %1 but not %2,
        // each translation needs %1 and must not have %2.
        for (const QLatin1String placeholder : {QLatin1String("%1"), QLatin1String("%2"), QLatin1String("%3")}) {
            const bool italian = ownText(text, Language::Italian).contains(placeholder);
            for (Language language : allLanguages) {
                const QString translated = ownText(text, language);
                QVERIFY2(!translated.isEmpty(), qPrintable(QString::number(id)));
                QVERIFY2(translated.contains(placeholder) == italian, qPrintable(translated));
            }
        }
    }
}

// Runs under a QCoreApplication, since no widget is created here.
QTEST_GUILESS_MAIN(TestInterfaceTexts)
#include "tst_interface_texts.moc"
