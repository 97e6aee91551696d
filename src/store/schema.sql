-- An empty project: the module points and the links between them.
-- Values are text, as the program reads and writes them; names and codes compare without regard
-- to case. Statements are separated by a semicolon at the end of a line. The indexes are added by
-- the program (project_template.cpp), to new projects and to older ones as they are opened.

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
