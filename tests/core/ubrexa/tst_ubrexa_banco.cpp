// The helper library against the real server: lookups, configuration, sequences, the
// session's IN-list, the audit log, error texts, record state and private transactions.
#include "U_BREXA.h"

#include "boundfixture.h"
#include "db/query.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"
#include "testdatabase.h"

#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QtTest>

using namespace brexa;
using brexa::test::execOn;
using brexa::test::queryValue;

// Runs the core helper routines against a live PostgreSQL server through BoundFixture. m_conn is
// the session the helpers use through m_db. m_tdb is a separate administrative connection that
// seeds data, revokes rights and reads results from outside that session. initTestCase seeds two
// companies and two commitments, and cleanupTestCase releases the fixture. Most data-driven tests
// first clear the tables they fill, so rows from one row or test do not reach the next. Tests that
// bind m_db to another connection bind it back to m_conn and close their own connection once the
// call under test returns.
class TstBanco : public QObject, BoundFixture {
    Q_OBJECT

    QString valor(const QString& sql) { return queryValue(m_conn, sql); }

private slots:
    void initTestCase() {
        // Company 2 gets a null activity field, which the typed lookup later reads back as empty
        // text. Company 1's name has an accented letter, which NomeEmpresa is expected to return
        // uppercased.
        bindAfter("insert into brexa_fis.empresa (codigo_empresa, razao_social, ramo_atividade) values "
                  "(1, 'Frigorífico Modelo Ltda', 'FRIGORIFICO'), (2, 'Outra', null);"
                  "insert into brexa_ger.empenho (codigo_empenho, descricao) values "
                  "('E01', 'Obra Galpão'), ('E02', 'Reforma do escritório')");
    }
    void cleanupTestCase() { release(); }

    // tabela, campo, chave and condicao are pieces of SQL. valor is the key's value. A null
    // esperado means no row is expected.
    void buscaCampo_data() {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("condicao");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QVariant>("esperado");
        QTest::newRow("found") << "BREXA_FIS.EMPRESA"
                               << "RAZAO_SOCIAL"
                               << "CODIGO_EMPRESA"
                               << "" << QVariant(1) << QVariant("Frigorífico Modelo Ltda");
        // Key 99 has no row, so the result must be a null variant and not an empty string.
        QTest::newRow("no row: null") << "BREXA_FIS.EMPRESA"
                                      << "RAZAO_SOCIAL"
                                      << "CODIGO_EMPRESA"
                                      << "" << QVariant(99) << QVariant();
        // Company 1 exists, but the extra condition filters it out, so the lookup still yields
        // null.
        QTest::newRow("condition excludes") << "BREXA_FIS.EMPRESA"
                                            << "RAZAO_SOCIAL"
                                            << "CODIGO_EMPRESA"
                                            << "RAMO_ATIVIDADE = 'VAREJO'" << QVariant(1) << QVariant();
        // tabela may be a comma-separated join list and campo an aggregate. For E = 1, exactly one
        // F row (code 2) differs from it, so COUNT(1) is 1.
        QTest::newRow("count over a join list")
            << "BREXA_FIS.EMPRESA E, BREXA_FIS.EMPRESA F"
            << "COUNT(1)"
            << "E.CODIGO_EMPRESA"
            << "F.CODIGO_EMPRESA <> E.CODIGO_EMPRESA" << QVariant(1) << QVariant(1);
        // The key text holds a quote and an always-true clause. Expecting no row means the value
        // is compared as data and never widens the WHERE clause.
        QTest::newRow("key value with a quote is a value") << "BREXA_FIS.EMPRESA"
                                                           << "RAZAO_SOCIAL"
                                                           << "RAZAO_SOCIAL"
                                                           << "" << QVariant("x' or '1'='1") << QVariant();
        // The payables commitment lookup, as the module writes it: an expression for a column.
        const QString descricaoEmpenho = "  '('||trim(Codigo_Empenho)||') '||trim(Descricao) ";
        QTest::newRow("commitment description") << "BREXA_GER.Empenho" << descricaoEmpenho << "Codigo_Empenho"
                                                << "" << QVariant("E01") << QVariant("(E01) Obra Galpão");
        QTest::newRow("commitment not found") << "BREXA_GER.Empenho" << descricaoEmpenho << "Codigo_Empenho"
                                              << "" << QVariant("E99") << QVariant();
        QTest::newRow("commitment key with SQL in it is a value")
            << "BREXA_GER.Empenho" << descricaoEmpenho << "Codigo_Empenho"
            << "" << QVariant("E01' or '1'='1") << QVariant();
        // A null key matches no row, because an SQL comparison with null is never true.
        QTest::newRow("null key finds nothing") << "BREXA_GER.Empenho" << descricaoEmpenho << "Codigo_Empenho"
                                                << "" << QVariant() << QVariant();
    }
    void buscaCampo() {
        QFETCH(QString, tabela);
        QFETCH(QString, campo);
        QFETCH(QString, chave);
        QFETCH(QString, condicao);
        QFETCH(QVariant, valor);
        QFETCH(QVariant, esperado);
        const QVariant v = core::BuscaCampo(tabela, campo, chave, condicao, valor);
        // Null-ness is compared first because a null variant's toString() is empty and would hide
        // a missing result behind an empty text.
        QCOMPARE(v.isNull(), esperado.isNull());
        if (!esperado.isNull()) QCOMPARE(v.toString(), esperado.toString());
    }

    // What is spliced is the module's own SQL: a mistake in it is the server's error, shown as such.
    void erroNoProprioSqlAparece() {
        // A wrong column name inside a valid expression must raise DatabaseError instead of
        // reading as "not found". The count afterwards shows the seeded commitments are untouched.
        QVERIFY_THROWS_EXCEPTION(db::DatabaseError, core::BuscaCampo("BREXA_GER.Empenho", "Descricao_Errada",
                                                                     "Codigo_Empenho", {}, "E01"));
        QCOMPARE(valor("select count(*) from brexa_ger.empenho"), QString("2"));
    }

    void buscaCampoTipado() {
        // Expects one named value per listed column, in the order given. Key 2 picks the company
        // whose activity is null.
        auto lista = core::BuscaCampoTipado(
            "BREXA_FIS.EMPRESA", "RAZAO_SOCIAL, RAMO_ATIVIDADE, CODIGO_EMPRESA", "CODIGO_EMPRESA", {}, 2);
        QVERIFY(lista);
        QCOMPARE(lista->names(), (QStringList{"RAZAO_SOCIAL", "RAMO_ATIVIDADE", "CODIGO_EMPRESA"}));
        QCOMPARE(lista->at(0).asString(), QString("Outra"));
        QCOMPARE(lista->at(1).asString(), QString()); // null read as empty text
        // Each returned value carries the InputOutput direction.
        QCOMPARE(lista->at(0).direction(), db::ParamDirection::InputOutput);
        // Key 42 has no row, so the result must test false rather than hold an empty list.
        QVERIFY(!core::BuscaCampoTipado("BREXA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", {}, 42));
    }

    void configuracao() {
        // With no configuration row, any setting reads as null.
        m_tdb.exec("delete from brexa.config_brexa");
        QVERIFY(core::LeConfiguracao("CODIGO_PAIS_EMPRESA").isNull());
        m_tdb.exec(
            "insert into brexa.config_brexa (ativa_log_auditoria, codigo_pais_empresa) values (1, 5860)");
        QCOMPARE(core::LeConfiguracao("CODIGO_PAIS_EMPRESA").toInt(), 5860);
        // The column name is matched without regard to case.
        QCOMPARE(core::LeConfiguracao("codigo_pais_empresa").toInt(), 5860);
        // Text that is not a column name throws, including text that tries to read another
        // catalog. It never falls back to null.
        QVERIFY_THROWS_EXCEPTION(db::DatabaseError, core::LeConfiguracao("NAO_EXISTE"));
        QVERIFY_THROWS_EXCEPTION(db::DatabaseError, core::LeConfiguracao("1 FROM pg_roles --"));
    }

    void valoresDoServidor() {
        // The session user comes back uppercased, and its code equals that role's oid in pg_roles.
        QCOMPARE(core::UsuarioBanco(), QString("OPERADOR"));
        QCOMPARE(QString::number(core::CodigoUsuarioBanco()),
                 valor("select oid from pg_roles where rolname = 'operador'"));
        // Code 0 yields the fixed "<Todas>" text and an unknown code yields empty text. Names come
        // back uppercased, accents included.
        QCOMPARE(core::NomeEmpresa(0), QString("<Todas>"));
        QCOMPARE(core::NomeEmpresa(1), QString("FRIGORÍFICO MODELO LTDA"));
        QCOMPARE(core::NomeEmpresa(77), QString());
        QCOMPARE(core::RamoAtividadeEmpresa(1), QString("FRIGORIFICO"));
        // Two parameter rows are inserted, and the expected installation name is the uppercased
        // "Alfa".
        m_tdb.exec("insert into brexa.parameters (name) values ('zeta'), ('Alfa')");
        QCOMPARE(core::NomeInstalacao(), QString("ALFA"));
        // Current company 1 was seeded without a logo, so the image is null.
        QVERIFY(core::LogotipoEmpresa().isNull());
        // Entity rows are (code, flag). Code 7 has no row and reads as 0, the same as an inactive
        // entity.
        m_tdb.exec("insert into brexa_ven.entidade values (5, 1), (6, 0)");
        QCOMPARE(core::EntidadeAtiva(5), 1);
        QCOMPARE(core::EntidadeAtiva(6), 0);
        QCOMPARE(core::EntidadeAtiva(7), 0);
    }

    // logotipo is SQL text spliced into the insert as the column value. An empty logotipo inserts
    // no row at all.
    void logotipo_data() {
        QTest::addColumn<int>("empresa");
        QTest::addColumn<QString>("logotipo"); // SQL of the column's value
        QTest::addColumn<QSize>("tamanho");    // invalid: no logo
        // Builds a 3x2 red PNG in memory and hex-encodes it, so the server's decode(..., 'hex')
        // stores exactly these bytes.
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        QImage figura(3, 2, QImage::Format_RGB32);
        figura.fill(Qt::red);
        figura.save(&png, "PNG");
        const QString bytes = "decode('" + QString::fromLatin1(png.data().toHex()) + "', 'hex')";
        QTest::newRow("company with a picture") << 7 << bytes << QSize(3, 2);
        QTest::newRow("largest company code") << 9999 << bytes << QSize(3, 2);
        QTest::newRow("company without a picture") << 8 << "null" << QSize();
        // Bytes that do not decode as an image, and zero bytes, must give a null image instead of
        // an error.
        QTest::newRow("bytes that are not a picture") << 10 << "decode('00ff', 'hex')" << QSize();
        QTest::newRow("empty bytes") << 11 << "decode('', 'hex')" << QSize();
        QTest::newRow("company not in the table") << 12 << "" << QSize();
    }
    // Run in a database not named like the ERP's owner: the statement names the package routine
    // as package.routine and works in any database.
    void logotipo() {
        QFETCH(int, empresa);
        QFETCH(QString, logotipo);
        QFETCH(QSize, tamanho);
        // Rows with empty SQL stand for a company that is not in the table, so nothing is inserted
        // for them.
        if (!logotipo.isEmpty())
            m_tdb.exec(
                QString("insert into brexa_fis.empresa (codigo_empresa, razao_social, logotipo) values "
                        "(%1, 'Com logo', %2)")
                    .arg(empresa)
                    .arg(logotipo));
        // Sets the current company on the bound session, which LogotipoEmpresa reads. The reset to
        // 1 and the delete come before any comparison, so a failing row still leaves company 1
        // current and no extra company row.
        execOn(m_conn, QString("call pkg_brexa.set_empresa(%1)").arg(empresa));
        const QImage imagem = core::LogotipoEmpresa();
        execOn(m_conn, "call pkg_brexa.set_empresa(1)");
        m_tdb.exec(QString("delete from brexa_fis.empresa where codigo_empresa = %1").arg(empresa));
        QCOMPARE(imagem.isNull(), !tamanho.isValid());
        if (tamanho.isValid()) {
            QCOMPARE(imagem.size(), tamanho);
            // Pixel (2, 1) is the bottom-right of the 3x2 image, so this checks the decoded
            // content and not just its size.
            QCOMPARE(imagem.pixelColor(2, 1), QColor(Qt::red));
        }
    }
    // Only the missing logo is quiet: an error of the statement reaches the caller.
    void logotipoErroDoBancoAparece() {
        // Without select on the company table, the statement itself fails and must throw. After
        // the grant is restored, the missing logo is quiet again.
        m_tdb.exec("revoke select on brexa_fis.empresa from brexa_user");
        QVERIFY_THROWS_EXCEPTION(db::DatabaseError, core::LogotipoEmpresa());
        m_tdb.exec("grant select on brexa_fis.empresa to brexa_user");
        QVERIFY(core::LogotipoEmpresa().isNull());
    }

    // inicio is spliced into CREATE SEQUENCE as its start, and primeiro is the first value
    // expected back.
    void sequencias_data() {
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<qint64>("primeiro");
        QTest::newRow("from one") << "1" << Q_INT64_C(1);
        QTest::newRow("2^53") << "9007199254740992" << Q_INT64_C(9007199254740992);
        // A double holds no odd number above 2^53: these keep their last digit only as integers.
        QTest::newRow("2^53 + 1") << "9007199254740993" << Q_INT64_C(9007199254740993);
        // This is one below the qint64 maximum, so the second call's primeiro + 1 =
        // 9223372036854775807 still fits.
        QTest::newRow("largest a sequence gives") << "9223372036854775806" << Q_INT64_C(9223372036854775806);
    }
    void sequencias() {
        QFETCH(QString, inicio);
        QFETCH(qint64, primeiro);
        // Recreates the sequence for each row so it starts at inicio. The grant lets brexa_user
        // call nextval on it.
        m_tdb.exec("drop sequence if exists brexa.sq_teste; create sequence brexa.sq_teste start " + inicio +
                   "; grant usage, select on sequence brexa.sq_teste to brexa_user");
        // The padded uppercase name must be trimmed and matched to the lowercase sequence. The
        // second call and last_value confirm the server advanced twice.
        QCOMPARE(core::ProximoSequencial("  BREXA.SQ_TESTE "), primeiro);
        QCOMPARE(core::ProximoSequencial("brexa.sq_teste"), primeiro + 1);
        QCOMPARE(valor("select last_value from brexa.sq_teste"), QString::number(primeiro + 1));
    }

    // sq_fechada is created without any grant to brexa_user, for the last row's
    // unusable-but-existing case.
    void sequenciaInexistente_data() {
        m_tdb.exec("create sequence brexa.sq_fechada");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("mensagem");
        // The message carries the name with its blanks trimmed, so " brexa.sq_nada " becomes
        // "brexa.sq_nada".
        QTest::newRow("no such sequence") << " brexa.sq_nada "
                                          << "Sequence brexa.sq_nada não existe!";
        QTest::newRow("no such schema") << "nada.sq"
                                        << "Sequence nada.sq não existe!";
        // An empty or blank name leaves nothing between the words, hence the two spaces after
        // "Sequence".
        QTest::newRow("empty name") << ""
                                    << "Sequence  não existe!";
        QTest::newRow("blanks") << "   "
                                << "Sequence  não existe!";
        QTest::newRow("a table, not a sequence") << "brexa.config_brexa"
                                                 << "Sequence brexa.config_brexa não existe!";
        QTest::newRow("not a name") << "'); drop table x; --"
                                    << "Sequence '); drop table x; -- não existe!";
        QTest::newRow("too many dots") << "a.b.c.d"
                                       << "Sequence a.b.c.d não existe!";
        // A sequence that exists but that the session may not use is reported exactly like a
        // missing one.
        QTest::newRow("not the clerk's to use") << "brexa.sq_fechada"
                                                << "Sequence brexa.sq_fechada não existe!";
    }
    void sequenciaInexistente() {
        QFETCH(QString, nome);
        QFETCH(QString, mensagem);
        // A try/catch is used instead of QVERIFY_THROWS_EXCEPTION so the message text can be
        // compared.
        try {
            const qint64 v = core::ProximoSequencial(nome);
            QFAIL(qPrintable(QString("no exception, answered %1").arg(v)));
        } catch (const db::DatabaseError& e) {
            QCOMPARE(e.message(), mensagem);
        }
    }

    // A failure that is not about the name is not dressed up as a missing sequence.
    void sequenciaSemServidor() {
        // Binds a second connection into m_db, then kills its backend from the administrative
        // connection, waiting up to 5000 milliseconds for it to exit. The helper then fails for a
        // reason that has nothing to do with the name.
        PGconn* outra = m_tdb.connect();
        m_db->bind(outra);
        m_tdb.exec("select pg_terminate_backend(" + queryValue(outra, "select pg_backend_pid()") + ", 5000)");
        try {
            core::ProximoSequencial("brexa.sq_teste");
            QFAIL("no exception");
        } catch (const db::DatabaseError& e) {
            QVERIFY2(!e.message().contains("não existe"), qPrintable(e.message()));
        }
        // Restores the fixture's own connection before closing the dead one, so later tests use a
        // live session.
        m_db->bind(m_conn);
        PQfinish(outra);
    }

    // coluna names which of numero, data or caracter the value must land in, and texto is that
    // column read back as text.
    void clausulaInPorTipo_data() {
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("texto");
        QTest::newRow("int") << QVariant(42) << "numero"
                             << "42";
        QTest::newRow("double with fraction") << QVariant(1.5) << "numero"
                                              << "1.5";
        QTest::newRow("short") << QVariant::fromValue<short>(7) << "numero"
                               << "7";
        // A date is stored with a midnight time, and 29 February is kept as given.
        QTest::newRow("date") << QVariant(QDate(2024, 2, 29)) << "data"
                              << "2024-02-29 00:00:00";
        // The time of day is dropped, so 13:05 is stored as 00:00:00 on the same date.
        QTest::newRow("date-time keeps the day")
            << QVariant(QDateTime(QDate(2024, 3, 1), QTime(13, 5))) << "data"
            << "2024-03-01 00:00:00";
        QTest::newRow("text") << QVariant(QString("ação")) << "caracter"
                              << "ação";
        // The values of numeric and timestamp fields.
        QTest::newRow("exact number")
            << QVariant::fromValue(db::Decimal::fromString("12345678901234.5678").value()) << "numero"
            << "12345678901234.5678";
        // The row name calls this a DST-start day. The half-past-midnight value is still expected
        // to be stored as that date at midnight.
        QTest::newRow("wall clock on a DST-start day")
            << QVariant::fromValue(db::WallClock(QDate(2018, 11, 4), QTime(0, 30))) << "data"
            << "2018-11-04 00:00:00";
    }
    void clausulaInPorTipo() {
        QFETCH(QVariant, valor);
        QFETCH(QString, coluna);
        QFETCH(QString, texto);
        // Clears key 3 first, so the count that follows reflects only this insert.
        core::LimpaClausulaIn(3);
        core::InsereClausulaIn(3, valor);
        QCOMPARE(valor_("select count(*) from brexa.clausula_in where chave = 3"), QString("1"));
        QCOMPARE(valor_("select " + coluna + " from brexa.clausula_in where chave = 3"), texto);
        // The other two columns stay null.
        QCOMPARE(valor_("select num_nonnulls(numero, data, caracter) from brexa.clausula_in where chave = 3"),
                 QString("1"));
    }
    // It takes an argument, so QTest does not run it as a test even though it sits among the
    // slots.
    QString valor_(const QString& sql) { return valor(sql); }

    // Each of these types is refused, including a 64-bit integer and a null, while the decimal
    // type above is accepted.
    void clausulaInTipoInvalido_data() {
        QTest::addColumn<QVariant>("valor");
        QTest::newRow("bool") << QVariant(true);
        QTest::newRow("64-bit integer") << QVariant(qint64(1));
        QTest::newRow("unsigned") << QVariant(uint(1));
        QTest::newRow("null") << QVariant();
        QTest::newRow("list") << QVariant(QVariantList{1, 2});
    }
    void clausulaInTipoInvalido() {
        QFETCH(QVariant, valor);
        core::LimpaClausulaIn(4);
        try {
            core::InsereClausulaIn(4, valor);
            QFAIL("no exception");
        } catch (const db::DatabaseError& e) {
            QCOMPARE(e.message(), QString("Tipo de dado inválido!"));
        }
        // A refused value leaves no row behind for key 4.
        QCOMPARE(valor_("select count(*) from brexa.clausula_in where chave = 4"), QString("0"));
    }

    void clausulaInDaSessao() {
        // The other login fills key 1 with two rows of its own. What follows checks that insert
        // and clear in the bound session touch only that session's rows.
        PGconn* outra = m_tdb.connect("operador2");
        execOn(outra, "insert into brexa.clausula_in (chave, numero) values (1, 10), (1, 11)");
        core::LimpaClausulaIn(1);
        core::InsereClausulaIn(1, 20);
        // Each session sees and clears only its own rows.
        QCOMPARE(valor_("select string_agg(numero::text, ',') from brexa.clausula_in where chave = 1"),
                 QString("20"));
        QCOMPARE(queryValue(outra,
                            "select string_agg(numero::text, ',' order by numero) from brexa.clausula_in "
                            "where chave = 1"),
                 QString("10,11"));
        core::LimpaClausulaIn(1);
        // Clearing in the bound session leaves the other session's two rows in place.
        QCOMPARE(queryValue(outra, "select count(*) from brexa.clausula_in where chave = 1"), QString("2"));
        // Not even the same login's other session shares them.
        PGconn* mesma = m_tdb.connect();
        QCOMPARE(queryValue(mesma, "select count(*) from brexa.clausula_in"), QString("0"));
        PQfinish(mesma);
        PQfinish(outra);
    }

    // ativaLog is the raw SQL value of the setting, and dono runs the call as the schema owner. By
    // these rows a setting of 0, not 1, enables the log, and only the first row writes.
    void auditoria_data() {
        QTest::addColumn<QString>("ativaLog");
        QTest::addColumn<bool>("dono");
        QTest::addColumn<bool>("auditoriaAtiva");
        QTest::addColumn<int>("linhas");
        QTest::newRow("all conditions met") << "0" << false << true << 1;
        QTest::newRow("log switched off (1)") << "1" << false << true << 0;
        QTest::newRow("setting null") << "null" << false << true << 0;
        QTest::newRow("user is the schema owner") << "0" << true << true << 0;
        QTest::newRow("auditing not active") << "0" << false << false << 0;
    }
    void auditoria() {
        QFETCH(QString, ativaLog);
        QFETCH(bool, dono);
        QFETCH(bool, auditoriaAtiva);
        QFETCH(int, linhas);
        m_tdb.exec("delete from brexa.config_brexa; delete from brexa.log_brexa");
        m_tdb.exec("insert into brexa.config_brexa (ativa_log_auditoria) values (" + ativaLog + ")");
        PGconn* conn = m_conn;
        if (dono) {
            // Connects as postgres and takes the brexa role for the session, then binds it into
            // m_db so the helper runs as the owner.
            conn = m_tdb.connect("postgres");
            execOn(conn, "SET SESSION AUTHORIZATION brexa");
            m_db->bind(conn);
        }
        // AuditoriaAtiva is a global that outlives the test, so every test that depends on it sets
        // it first.
        core::AuditoriaAtiva = auditoriaAtiva;
        QString obs = "alterou a nota 10";
        core::GravaLogAuditoria(obs, "UPDATE", "F_NotasEntrada");
        if (dono) {
            m_db->bind(m_conn);
            PQfinish(conn);
        }
        QCOMPARE(m_tdb.value("select count(*) from brexa.log_brexa").toInt(), linhas);
        // The call passes action before form, but the stored row is read as user, form, action and
        // text. The user is stored uppercased.
        if (linhas)
            QCOMPARE(m_tdb.value("select usuario || '|' || form || '|' || action || '|' || observacao from "
                                 "brexa.log_brexa"),
                     QString("OPERADOR|F_NotasEntrada|UPDATE|alterou a nota 10"));
    }

    // The log drops a row the server refuses and lets the clerk's action go on; a statement that
    // cannot run at all is a fault and is not hidden.
    void auditoriaRecusada_data() {
        // prepara creates a fault and desfaz undoes it. tamanho is the length of the log text, and
        // erro tells whether an exception is expected.
        QTest::addColumn<QString>("prepara");
        QTest::addColumn<QString>("desfaz");
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<bool>("erro");
        // One character past the 4000 the log holds is dropped silently. Exactly 4000 is stored.
        QTest::newRow("text longer than the log holds") << ""
                                                        << "" << 4001 << false;
        QTest::newRow("text as long as the log holds") << ""
                                                       << "" << 4000 << false;
        QTest::newRow("no right to write the log")
            << "revoke insert on brexa.log_brexa from brexa_user"
            << "grant insert on brexa.log_brexa to brexa_user" << 10 << false;
        // With the table renamed, the insert cannot run at all, and that fault must reach the
        // caller as an exception.
        QTest::newRow("log table missing")
            << "alter table brexa.log_brexa rename to log_brexa_fora"
            << "alter table brexa.log_brexa_fora rename to log_brexa" << 10 << true;
    }
    void auditoriaRecusada() {
        QFETCH(QString, prepara);
        QFETCH(QString, desfaz);
        QFETCH(int, tamanho);
        QFETCH(bool, erro);
        m_tdb.exec("delete from brexa.config_brexa; delete from brexa.log_brexa");
        m_tdb.exec("insert into brexa.config_brexa (ativa_log_auditoria) values (0)");
        core::AuditoriaAtiva = true;
        if (!prepara.isEmpty()) m_tdb.exec(prepara);
        // The text is tamanho copies of a non-ASCII character, so the length limit is exercised on
        // text that is not plain ASCII.
        QString obs(tamanho, QChar(u'ç'));
        // The clerk's row is written inside an open transaction before the log call. The
        // transaction must still be open and committable afterwards, whether or not the log row
        // was refused.
        m_db->startTransaction();
        m_db->execute("insert into brexa.parameters (name) values ('acao do operador')");
        bool lancou = false;
        try {
            core::GravaLogAuditoria(obs, "UPDATE", "F_NotasEntrada");
        } catch (const db::DatabaseError&) {
            lancou = true;
        }
        // The clerk's own work is still there to commit.
        QVERIFY(m_db->inTransaction());
        m_db->commit();
        // The undo runs before the comparisons, so a failed comparison still leaves the table and
        // its grants restored for later tests.
        if (!desfaz.isEmpty()) m_tdb.exec(desfaz);
        QCOMPARE(lancou, erro);
        QCOMPARE(m_tdb.value("select count(*) from brexa.parameters where name = 'acao do operador'"),
                 QString("1"));
        // Only the 4000-character row leaves a log entry. The long text and both faults leave
        // none.
        QCOMPARE(m_tdb.value("select count(*) from brexa.log_brexa"), QString(tamanho == 4000 ? "1" : "0"));
        m_tdb.exec("delete from brexa.parameters");
    }

    // When the log writes inside a caller's transaction, it must not commit it. After the
    // rollback, both the pending row and its log row are gone.
    void auditoriaNaoConfirmaATransacaoDoChamador() {
        m_tdb.exec("delete from brexa.config_brexa; delete from brexa.log_brexa");
        m_tdb.exec("insert into brexa.config_brexa (ativa_log_auditoria) values (0)");
        core::AuditoriaAtiva = true;
        m_db->startTransaction();
        m_db->execute("insert into brexa.parameters (name) values ('pendente')");
        QString obs = "x";
        core::GravaLogAuditoria(obs, "INSERT", "F_X");
        QVERIFY(m_db->inTransaction());
        m_db->rollback();
        QCOMPARE(m_tdb.value("select count(*) from brexa.parameters where name = 'pendente'"), QString("0"));
        QCOMPARE(m_tdb.value("select count(*) from brexa.log_brexa"), QString("0"));
    }

    // The translations table maps LIKE patterns to messages. A raw text containing "nota fechada"
    // matches the first pattern. An unmatched text, or one whose translation is only blanks, comes
    // back unchanged.
    void traducaoDeErro_data() {
        QTest::addColumn<QString>("bruta");
        QTest::addColumn<QString>("esperada");
        QTest::newRow("known error") << "ORA-20001: nota fechada"
                                     << "A nota está fechada e não pode ser alterada.";
        QTest::newRow("unknown error: raw text") << "erro qualquer"
                                                 << "erro qualquer";
        QTest::newRow("blank translation: raw text") << "em branco"
                                                     << "em branco";
    }
    void traducaoDeErro() {
        QFETCH(QString, bruta);
        QFETCH(QString, esperada);
        m_tdb.exec("delete from pkg_erro.traducao; insert into pkg_erro.traducao values "
                   "('%nota fechada%', 'A nota está fechada e não pode ser alterada.'), ('em branco', '  ')");
        QCOMPARE(core::TraduzMensagemErro(bruta), esperada);
    }

    // Cached updates keep edits local to the query, and cancel discards them. A null query, a
    // closed one, an empty result and an untouched row all count as unchanged.
    void registroAlterado() {
        db::Query q(*m_db);
        q.setCachedUpdates(true);
        QVERIFY(!core::RegistroAlterado(nullptr));
        q.setSQL(
            "select codigo_empresa, razao_social, logotipo from brexa_fis.empresa where codigo_empresa = :c");
        // Company 99 does not exist, giving the empty-result case once the query is opened.
        q.paramByName("c").setAsInteger(99);
        QVERIFY(!core::RegistroAlterado(&q)); // closed
        q.open();
        QVERIFY(!core::RegistroAlterado(&q)); // empty
        q.close();
        q.paramByName("c").setAsInteger(1);
        q.open();
        QVERIFY(!core::RegistroAlterado(&q));
        q.edit();
        q.fieldByName("razao_social").setValue(q.fieldByName("razao_social").asString());
        QVERIFY(!core::RegistroAlterado(&q)); // same text
        q.fieldByName("razao_social").setValue("Nova");
        QVERIFY(core::RegistroAlterado(&q));
        q.cancel();
        q.edit();
        q.fieldByName("logotipo").setValue(QByteArray());
        // Setting the blob to an empty array is expected to count as a change, even though no
        // previous text is compared.
        QVERIFY(core::RegistroAlterado(&q)); // a blob counts by its changed flag
        q.cancel();
        q.insert();
        // A freshly inserted row counts as unchanged until one of its fields is given a value.
        QVERIFY(!core::RegistroAlterado(&q));
        q.fieldByName("codigo_empresa").setValue(9);
        QVERIFY(core::RegistroAlterado(&q));
        q.cancel();
    }

    // Values are compared, not their texts: a mask or a display format neither invents a change
    // nor hides one.
    void registroAlteradoComparaValores_data() {
        // campo picks a column of the fixed query. mascara and formato are set on it, and novo is
        // assigned only when atribui is true.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("mascara");
        QTest::addColumn<QString>("formato");
        QTest::addColumn<bool>("atribui");
        QTest::addColumn<QVariant>("novo");
        QTest::addColumn<bool>("alterado");
        // The mask string is used as the field's edit mask as it stands.
        const QString cnpj = "99.999.999/9999-99;0;_";
        QTest::newRow("masked CNPJ untouched") << "cnpj" << cnpj << "" << false << QVariant() << false;
        QTest::newRow("masked CNPJ set to the same digits")
            << "cnpj" << cnpj << "" << true << QVariant("12345678000195") << false;
        QTest::newRow("masked CNPJ changed")
            << "cnpj" << cnpj << "" << true << QVariant("12345678000196") << true;
        // 1.231 and 1.234 both display as 1.23 under "0.00", yet the change must be seen.
        QTest::newRow("amount shown with 2 decimals, third changed")
            << "valor"
            << ""
            << "0.00" << true << QVariant(1.231) << true;
        // 1.2341 differs from 1.234 only in the fourth decimal place and is still expected to
        // count as a change.
        QTest::newRow("amount shown with 2 decimals, fourth changed")
            << "valor"
            << ""
            << "0.00" << true << QVariant(1.2341) << true;
        QTest::newRow("amount set to the same value") << "valor"
                                                      << ""
                                                      << "0.00" << true << QVariant(1.234) << false;
        QTest::newRow("amount untouched") << "valor"
                                          << ""
                                          << "0.00" << false << QVariant() << false;
        // A null text set to an empty string is not a change, but a text cleared to null is.
        QTest::newRow("null text set to empty text") << "texto"
                                                     << ""
                                                     << "" << true << QVariant("") << false;
        QTest::newRow("null text given a value") << "texto"
                                                 << ""
                                                 << "" << true << QVariant("x") << true;
        QTest::newRow("text cleared to null") << "nome"
                                              << ""
                                              << "" << true << QVariant() << true;
        QTest::newRow("DST-start day set to itself")
            << "data"
            << ""
            << "dd/mm/yyyy" << true << QVariant(QDate(2018, 11, 4)) << false;
        QTest::newRow("DST-start day moved a day")
            << "data"
            << ""
            << "dd/mm/yyyy" << true << QVariant(QDate(2018, 11, 5)) << true;
        // 999999999999999999 is far above 2^53 = 9007199254740992, where a double cannot tell it
        // from ...998. Only an exact comparison sees the last digit change.
        QTest::newRow("18 digits set to themselves")
            << "grande"
            << ""
            << "" << true << QVariant(qint64(999999999999999999)) << false;
        QTest::newRow("18 digits changed in the last one")
            << "grande"
            << ""
            << "" << true << QVariant(qint64(999999999999999998)) << true;
    }
    void registroAlteradoComparaValores() {
        QFETCH(QString, campo);
        QFETCH(QString, mascara);
        QFETCH(QString, formato);
        QFETCH(bool, atribui);
        QFETCH(QVariant, novo);
        QFETCH(bool, alterado);
        db::Query q(*m_db);
        q.setCachedUpdates(true);
        q.setSQL("select CAST('12345678000195' AS varchar(18)) cnpj, CAST(1.234 AS numeric(12,4)) valor, "
                 "CAST(NULL AS varchar(10)) texto, CAST('Nome' AS varchar(10)) nome, "
                 "CAST('2018-11-04' AS date) data, CAST(999999999999999999 AS numeric(18)) grande from dual");
        q.open();
        // The mask and format are applied before editing. The first check shows that entering edit
        // mode alone is not a change.
        db::Field& f = q.fieldByName(campo);
        f.setEditMask(mascara);
        f.setDisplayFormat(formato);
        q.edit();
        QVERIFY(!core::RegistroAlterado(&q));
        if (atribui) f.setValue(novo);
        QCOMPARE(core::RegistroAlterado(&q), alterado);
        q.cancel();
    }

    void secoesAceitasPeloServidor() {
        db::Query q(*m_db);
        // Turned off, the criterion sits inside a comment, so the query has no parameters and
        // returns both companies.
        const QString desligado = "select codigo_empresa from brexa_fis.empresa where 1 = 1\n"
                                  "/*CRITERIO-00(R) and codigo_empresa = ::EMPRESA CRITERIO-00(R)*/\n"
                                  "order by codigo_empresa";
        q.setSQL(desligado);
        QCOMPARE(q.paramCount(), 0);
        q.open();
        QCOMPARE(q.recordCount(), 2);
        // Turning the section on exposes a parameter named EMPRESA and closes the query, so it
        // must be reopened before the filter applies.
        core::AlternaSecoesSQL(q, {"CRITERIO-00"}, true);
        QVERIFY(!q.active());
        q.paramByName("EMPRESA").setAsInteger(2);
        q.open();
        QCOMPARE(q.recordCount(), 1);
        QCOMPARE(q.fieldByName("codigo_empresa").asInteger(), 2);
        core::AlternaSecoesSQL(q, {"CRITERIO-00"}, false);
        // Turning the section off again restores the exact original text.
        QCOMPARE(q.sql().text(), desligado);
        q.open();
        QCOMPARE(q.recordCount(), 2);
    }

    void diferimento_data() {
        // situacao is looked up in the tax situation table when diferimento is -1. A 0 or 1
        // overrides the lookup, even with an empty situation.
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<int>("diferimento");
        QTest::addColumn<bool>("habilitado");
        QTest::newRow("situation that defers") << "051" << -1 << true;
        QTest::newRow("situation that does not defer") << "000" << -1 << false;
        QTest::newRow("told it defers") << "" << 1 << true;
        QTest::newRow("told it does not") << "051" << 0 << false;
    }
    void diferimento() {
        QFETCH(QString, situacao);
        QFETCH(int, diferimento);
        QFETCH(bool, habilitado);
        m_tdb.exec("delete from brexa_fis.situacao_tributaria;"
                   "insert into brexa_fis.situacao_tributaria values ('051', 1), ('000', 0)");
        db::Query q(*m_db);
        q.setCachedUpdates(true);
        q.setSQL("select CAST(12.5 AS numeric(12,4)) valor_diferido from dual");
        q.open();
        q.edit();
        QLineEdit campo;
        // When disabled, the field's value is zeroed and the edit's base colour becomes
        // CorSomenteLeitura. When enabled, 12.5 stays and the base is white.
        core::HabilitaDiferimento(situacao, &campo, &q.fieldByName("valor_diferido"), diferimento);
        QCOMPARE(campo.isEnabled(), habilitado);
        QCOMPARE(q.fieldByName("valor_diferido").asFloat(), habilitado ? 12.5 : 0.0);
        QCOMPARE(campo.palette().color(QPalette::Base),
                 habilitado ? QColor(Qt::white) : core::CorSomenteLeitura());
        q.cancel();
    }
    void diferimentoDeSituacaoDesconhecida() {
        QLineEdit campo;
        // An unknown situation with no override must throw instead of picking either state.
        QVERIFY_THROWS_EXCEPTION(db::DatabaseError, core::HabilitaDiferimento("999", &campo, nullptr, -1));
    }

    void abreConsulta() {
        std::unique_ptr<db::Query> consulta;
        // The helper fills the unique_ptr and returns a reference to that same query, already open
        // on the first row of the ordered result.
        db::Query& q = core::AbreConsulta(consulta, "select razao_social from brexa_fis.empresa order by 1");
        QCOMPARE(&q, consulta.get());
        QVERIFY(q.active());
        QCOMPARE(q.fieldByName("razao_social").asString(), QString("Frigorífico Modelo Ltda"));
    }

    void homologacaoBoleto() {
        // The scoped recording service captures the dialogs instead of showing them, for the
        // lifetime of escopo.
        auto msgs = std::make_shared<RecordingMessageService>();
        ScopedMessageService escopo(msgs);
        m_tdb.exec("insert into brexa_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, "
                   "sequencial_conta_corrente, homologado) values (1, 3, 10, '0')");
        // A row under homologation still allows slips.
        QVERIFY(core::VerificaHomologacaoBoleto("Conta 10", 3, 10));
        QVERIFY(msgs->records().isEmpty());
        // Account 11 has no row for species 3, so the check fails with one warning. In the message
        // the species code is zero-padded to five digits, so 3 becomes "00003".
        QVERIFY(!core::VerificaHomologacaoBoleto("Banco X 1234-5", 3, 11));
        QCOMPARE(msgs->records().size(), 1);
        QCOMPARE(msgs->records().at(0).caption, QString(".:: Advertência ::."));
        QCOMPARE(msgs->records().at(0).type, MsgDlgType::Warning);
        QCOMPARE(
            msgs->texts().at(0),
            QString(
                "ATENÇÃO: Não está homologada a impressão de boleto para a conta Banco X 1234-5, espécie de "
                "cobrança 00003  e não será possível a emissão do boleto, por favor, contacte o "
                "administrador do sistema!"));
    }

    void permissoes() {
        // The database answers: a right it denies is denied, for that form only.
        QVERIFY(core::TemPermissao("print", "F_Relatorio"));
        // A denial row for user, form and action refuses only that form. The same action on
        // another form stays allowed.
        m_tdb.exec("insert into brexa.permissao_negada values ('OPERADOR', 'F_Relatorio', 'print')");
        QVERIFY(!core::TemPermissao("print", "F_Relatorio"));
        QVERIFY(core::TemPermissao("print", "F_Outro"));

        auto msgs = std::make_shared<RecordingMessageService>();
        ScopedMessageService escopo(msgs);
        // No staff row: refused with the warning, then the silent abort.
        QVERIFY(!guard([] { core::VerificaPermissaoManifestarCTe(); }));
        QCOMPARE(msgs->records().size(), 1);
        QVERIFY(msgs->texts().at(0).startsWith("O seu Usuário não tem Permissão para Manifestar um CTe"));
        m_tdb.exec("insert into brexa_rh.funcionario values ('OPERADOR', null)");
        core::VerificaPermissaoManifestarCTe();
        QCOMPARE(msgs->records().size(), 1);
    }

    void integracaoConfigurada() {
        // Both resources are tied to their integration by its code, and integration 2 has a null
        // address. The lookup is expected to ignore case in both names, and to fail for a resource
        // of another integration or one without an address.
        m_tdb.exec("insert into brexa_mat.integracao_api values (1, 'Hub VexlantaWebhooks', 'http://x'), "
                   "(2, 'Sem endereco', null);"
                   "insert into brexa_mat.integracao_recurso values (1, 'Reclassificacao'), (2, 'Outro')");
        QVERIFY(core::RecursoIntegracaoConfigurado("vexlantawebhooks", "RECLASSIFICACAO"));
        QVERIFY(!core::RecursoIntegracaoConfigurado("VexlantaWebhooks", "Outro"));
        QVERIFY(!core::RecursoIntegracaoConfigurado("Sem endereco", "Outro"));
    }

    void transacaoEmConexaoPrivada_data() {
        // isolamento is a numeric level. nivel is what the server reports for it; codes 3 and 4
        // both map to "repeatable read".
        QTest::addColumn<bool>("confirma");
        QTest::addColumn<int>("isolamento");
        QTest::addColumn<QString>("nivel");
        QTest::newRow("commit, serializable") << true << 5 << "serializable";
        QTest::newRow("rollback, repeatable read") << false << 3 << "repeatable read";
        QTest::newRow("commit, read committed") << true << 2 << "read committed";
        QTest::newRow("rollback, dirty read") << false << 1 << "read uncommitted";
        QTest::newRow("commit, snapshot") << true << 4 << "repeatable read";
    }
    void transacaoEmConexaoPrivada() {
        QFETCH(bool, confirma);
        QFETCH(int, isolamento);
        QFETCH(QString, nivel);
        m_tdb.exec("delete from brexa.parameters");
        // The parameters give the private connection its server and default company 3, and they
        // are cleared again at the end.
        m_db->setParams({"SERVER NAME=" + m_tdb.conninfo(), "DEFAULT COMPANY=3"});
        auto privada = core::CriaConexaoPrivada("Privada");
        QVERIFY(privada->handle() != m_conn);
        QCOMPARE(queryValue(privada->handle(), "select pkg_brexa.get_empresa()"), QString("3"));
        core::OpcoesTransacao opcoes;
        opcoes.isolamento = isolamento;
        core::IniciaTransacao(*privada, opcoes);
        QCOMPARE(queryValue(privada->handle(), "show transaction_isolation"), nivel);
        privada->execute("insert into brexa.parameters (name) values ('privada')");
        // The private connection's uncommitted insert is invisible to the bound session. After
        // commit the count is 1, and after rollback it is 0.
        QCOMPARE(valor("select count(*) from brexa.parameters"), QString("0"));
        if (confirma)
            core::ConfirmaTransacao(*privada);
        else
            core::DesfazTransacao(*privada, opcoes);
        QCOMPARE(valor("select count(*) from brexa.parameters"), QString(confirma ? "1" : "0"));
        m_db->setParams({});
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output is included here to build its
// meta-object.
QTEST_MAIN(TstBanco)
#include "tst_ubrexa_banco.moc"
