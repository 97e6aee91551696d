-- An empty project: the module points and the links between them.
-- Values are text, as the program reads and writes them; names and codes compare without regard
-- to case. Statements are separated by a semicolon at the end of a line.

CREATE TABLE nick (
    ID INTEGER PRIMARY KEY,
    codice TEXT COLLATE NOCASE,
    campo TEXT,
    numero_filo TEXT,
    nick TEXT COLLATE NOCASE,
    note TEXT COLLATE NOCASE,
    nick_numerico INTEGER,
    modo TEXT,
    tipologia TEXT COLLATE NOCASE,
    connesso TEXT,
    riserva TEXT,
    riserva2 TEXT,
    riserva3 TEXT,
    riserva4 TEXT,
    dati_aggiuntivi1 TEXT
);
CREATE INDEX nick_by_codice ON nick (codice, campo);
CREATE INDEX nick_by_number ON nick (nick_numerico);
-- The project window's lists: modules by their row with campo "1", points by kind and name.
CREATE INDEX nick_by_campo ON nick (campo, codice);
CREATE INDEX nick_by_kind_and_name ON nick (tipologia, nick, codice, numero_filo, riserva);

CREATE TABLE associazioni (
    ID INTEGER PRIMARY KEY,
    identificativoRX TEXT COLLATE NOCASE,
    numero_uscita TEXT,
    nick_ricevente TEXT COLLATE NOCASE,
    identificativoTX TEXT COLLATE NOCASE,
    numero_ingresso TEXT,
    nick_trasmittente TEXT COLLATE NOCASE,
    opzione TEXT,
    tempo_on1 TEXT,
    tempo_on2 TEXT,
    modo_ TEXT,
    on_ TEXT,
    off_ TEXT,
    note TEXT,
    tempo_off1 TEXT,
    tempo_off2 TEXT,
    "and" TEXT,
    minuto TEXT,
    ora TEXT,
    giorno TEXT,
    settimana TEXT,
    dato13 TEXT,
    dato14 TEXT
);
CREATE INDEX associazioni_by_receiver ON associazioni (identificativoRX);
CREATE INDEX associazioni_by_transmitter ON associazioni (identificativoTX);
