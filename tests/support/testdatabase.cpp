#include "testdatabase.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

#include <stdexcept>
#include <unistd.h>

namespace brexa::test {

namespace {
QString quoted(const QString& v) {
    QString s = v;
    s.replace('\\', "\\\\").replace('\'', "\\'");
    return '\'' + s + '\'';
}

PGconn* open(const QString& conninfo) {
    PGconn* c = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(c) != CONNECTION_OK) {
        const QString err = QString::fromUtf8(PQerrorMessage(c));
        PQfinish(c);
        throw std::runtime_error(
            ("cannot connect to the private database server (scripts/db start): " + err).toStdString());
    }
    return c;
}

QString adminInfo(const QString& db);

// A statement sent on a session of its own, its answer read later.
struct Pending {
    PGconn* conn = nullptr;
    QString what;
};

bool finished(const Pending& p) {
    if (!PQconsumeInput(p.conn)) return true;
    return !PQisBusy(p.conn);
}

// Reads the statement's answer (waiting for it) and closes its session; false when it failed.
bool conclude(Pending& p) {
    bool ok = PQstatus(p.conn) == CONNECTION_OK;
    while (PGresult* r = PQgetResult(p.conn)) {
        if (PQresultStatus(r) != PGRES_COMMAND_OK) ok = false;
        if (!ok) qWarning("%s: %s", qPrintable(p.what), PQresultErrorMessage(r));
        PQclear(r);
    }
    PQfinish(p.conn);
    p.conn = nullptr;
    return ok;
}

Pending send(const QString& sql) {
    Pending p{open(adminInfo(QStringLiteral("postgres"))), sql};
    if (!PQsendQuery(p.conn, sql.toUtf8().constData())) {
        qWarning("%s: %s", qPrintable(sql), PQerrorMessage(p.conn));
        PQfinish(p.conn);
        p.conn = nullptr;
    }
    return p;
}

QString newName() {
    const QString app = QFileInfo(QCoreApplication::applicationFilePath()).baseName().toLower();
    return QStringLiteral("t_%1_%2_%3")
        .arg(app.left(30).replace(QRegularExpression("[^a-z0-9_]"), "_"))
        .arg(getpid())
        .arg(QRandomGenerator::global()->bounded(100000));
}

// The copies of this process the server is still dropping or already making, finished when the
// process ends.
class Copies {
public:
    ~Copies() {
        if (m_spare.conn && conclude(m_spare)) dropLater(m_spareName);
        for (const QString& name : std::as_const(m_modelosGuardados))
            dropLater(name);
        for (Pending& p : m_drops)
            conclude(p);
    }

    // A new copy of `modelo` (brexa_template unless a test made its own): the one made ahead when
    // there is one of that model, else made now. From the second copy of a model on, the next one
    // is made ahead while the case runs.
    QString take(const QString& modelo) {
        reap();
        QString name;
        if (m_spare.conn) {
            if (conclude(m_spare)) {
                if (m_spareModelo == modelo) name = m_spareName;
                else dropLater(m_spareName);
            }
        }
        if (name.isEmpty()) {
            name = newName();
            PGconn* c = open(adminInfo(QStringLiteral("postgres")));
            try {
                execOn(c, create(name, modelo));
            } catch (...) {
                PQfinish(c);
                throw;
            }
            PQfinish(c);
        }
        if (++m_made[modelo] >= 2) {
            m_spareName = newName();
            m_spareModelo = modelo;
            m_spare = send(create(m_spareName, modelo));
        }
        return name;
    }

    // The model made once per process for `chave`, dropped when the process ends.
    QString modelo(const QString& chave, const std::function<bool(const TestDatabase&)>& carga) {
        const auto it = m_modelos.constFind(chave);
        if (it != m_modelos.constEnd()) return it.value();
        QString name;
        {
            TestDatabase banco;
            if (!carga(banco)) return {};
            name = banco.name();
            // The copy becomes the model: it is kept, and no session may stay on it.
            m_modelosGuardados.insert(name);
        }
        m_modelos.insert(chave, name);
        return name;
    }
    bool guardado(const QString& name) const { return m_modelosGuardados.contains(name); }

    void dropLater(const QString& name) {
        reap();
        Pending p = send(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
        if (p.conn) m_drops.push_back(p);
    }

private:
    static QString create(const QString& name, const QString& modelo) {
        // A file copy of the small template is about twice as fast as writing it through the
        // log (the cluster runs without fsync).
        return QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY")
            .arg(name, modelo.isEmpty() ? QStringLiteral("brexa_template") : modelo);
    }
    void reap() {
        for (qsizetype i = m_drops.size() - 1; i >= 0; --i)
            if (finished(m_drops[i])) {
                conclude(m_drops[i]);
                m_drops.removeAt(i);
            }
    }

    QList<Pending> m_drops;
    Pending m_spare;
    QString m_spareName;
    QString m_spareModelo;
    QHash<QString, int> m_made;
    QHash<QString, QString> m_modelos;
    QSet<QString> m_modelosGuardados;
};

Copies& copies() {
    static Copies c;
    return c;
}

} // namespace

QString TestDatabase::host() {
    const QByteArray h = qgetenv("PGHOST");
    return h.isEmpty() ? QStringLiteral(BREXA_PGHOST) : QString::fromLocal8Bit(h);
}

QString TestDatabase::port() {
    const QByteArray p = qgetenv("PGPORT");
    return p.isEmpty() ? QStringLiteral("5432") : QString::fromLocal8Bit(p);
}

namespace {
QString adminInfo(const QString& db) {
    return QStringLiteral("host=%1 port=%2 user=postgres dbname=%3")
        .arg(quoted(TestDatabase::host()), TestDatabase::port(), db);
}
} // namespace

TestDatabase::TestDatabase(const QString& role, const QString& modelo) : m_role(role) {
    m_name = copies().take(modelo);
}

QString TestDatabase::modelo(const QString& chave, const std::function<bool(const TestDatabase&)>& carga) {
    return copies().modelo(chave, carga);
}

TestDatabase::~TestDatabase() {
    if (m_admin) PQfinish(m_admin);
    m_admin = nullptr;
    if (copies().guardado(m_name)) return;
    try {
        copies().dropLater(m_name);
    } catch (const std::exception& e) {
        qWarning("test database %s not dropped: %s", qPrintable(m_name), e.what());
    }
}

// The superuser's session on the copy, opened at its first use (after the test has set its
// environment) and opened again when the server ended it.
PGconn* TestDatabase::admin() const {
    if (m_admin && (!PQconsumeInput(m_admin) || PQstatus(m_admin) != CONNECTION_OK)) {
        PQfinish(m_admin);
        m_admin = nullptr;
    }
    if (!m_admin) m_admin = open(adminInfo(m_name));
    return m_admin;
}

QString TestDatabase::conninfo(const QString& role) const {
    return QStringLiteral("host=%1 port=%2 user=%3 dbname=%4")
        .arg(quoted(host()), port(), role.isEmpty() ? m_role : role, m_name);
}

PGconn* TestDatabase::connect(const QString& role) const {
    return open(conninfo(role));
}

void TestDatabase::exec(const QString& sql) const {
    execOn(admin(), sql);
}

QString TestDatabase::value(const QString& sql) const {
    return queryValue(admin(), sql);
}

QString queryValue(PGconn* conn, const QString& sql) {
    PGresult* r = PQexec(conn, sql.toUtf8().constData());
    const auto st = PQresultStatus(r);
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
        const QString err = QString::fromUtf8(PQresultErrorMessage(r));
        PQclear(r);
        throw std::runtime_error(err.toStdString());
    }
    QString v;
    if (st == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0))
        v = QString::fromUtf8(PQgetvalue(r, 0, 0));
    PQclear(r);
    return v;
}

void execOn(PGconn* conn, const QString& sql) {
    queryValue(conn, sql);
}

} // namespace brexa::test
